#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A denser set of image files, used where the content is enlarged by `minimumScale` or more.
struct ImageVariant {
    std::string suffix;
    double minimumScale = 1;
};

/// What a game asks of the display. The content is always letterboxed and centred on the screen.
struct DisplaySettings {
    Size content;
    std::vector<ImageVariant> imageVariants;    ///< by rising scale
    std::vector<std::string> notificationTypes; ///< declared for phones; a desktop has no use for them
};

} // namespace engine
