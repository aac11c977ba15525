#pragma once

#include <optional>
#include <variant>

#include "engine/ad_service.h"
#include "engine/task.h"
#include "scripts/load_images.h"
#include "scripts/load_sounds.h"
#include "scripts/records.h"

namespace scripts {

/// What the scenes have in common for the whole run. The loading scenes fill it, and the others draw on it.
struct Workspace {
    struct Constants {
        int NUM_LEVELS = levelsPerWorld; ///< level buttons on a page of the world menu
    };

    std::variant<std::monostate, MenuImages, GameImages> images;
    const Records* database = nullptr; ///< the save database's own records, once they are loaded
    Sounds sounds;
    Constants conts;
    std::optional<engine::AdService> ads;
    int localStars = 0; ///< collected in the level that was finished last
};

/// Where the world menu is entered from.
enum class Origin { mainmenu, game };

/// What one scene leaves for the next.
struct SharedFields {
    Workspace gWS;
    int id = 0; ///< the level that is to be started, or that has just been finished
    Origin from = Origin::mainmenu;
    engine::Callback delObj; ///< removes the finished level's objects
};

} // namespace scripts
