// Preloaded into a program, this tells when its first frame is on the screen, and ends it there. So the game
// is measured just as it is shipped.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::puts("shown");
    std::fflush(stdout);
    std::_Exit(0);
}
