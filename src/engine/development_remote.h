#pragma once

namespace engine {

/// The place where input from a developer's phone would be plugged in. On a desktop the mouse and the keys do that
/// job, so it connects to nothing and opens no socket.
inline void connectDevelopmentRemote() {}

} // namespace engine
