#pragma once

#include <string>

#include "engine/stage.h"

namespace engine {

/// Shows advertisements above every scene. No advertising network is ever contacted: the account only records where
/// they would come from, and the banner is a house banner that takes no touches.
class AdService {
public:
    struct Account {
        std::string provider;
        std::string publisherId;
    };

    AdService(Stage& stage, Account account, std::string houseText);

    const Account& account() const { return account_; }
    void showBanner(const Box& where);

    /// The game's own note of whether it has asked for the banner.
    bool isShow = false;

private:
    Stage& stage_;
    Account account_;
    std::string houseText_;
    Owned<Group> banner_;
};

} // namespace engine
