#pragma once

namespace engine {

/// Makes Application::OpenURL open links in the system browser (SDL_OpenURL); a link the system
/// cannot open is logged. Without it, as in headless runs and tests, links are only logged and
/// remembered.
void UseSystemBrowser();

}  // namespace engine
