// The yardstick for speed.py: a window that does nothing but clear itself, at the game's rate.

#include "platform/window/window.hpp"

#include <GLES2/gl2.h>

#include <cstdio>

int main() {
    constexpr lumora::Millis FRAME = 16;
    lumora::Window window("Empty", {.size = lumora::PixelSize{768, 1024}});
    while (true) {
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
        std::puts("0 0");
        std::fflush(stdout);
        for (const lumora::WindowEvent& event : window.waitForEvents(FRAME)) {
            if (std::holds_alternative<lumora::QuitEvent>(event)) {
                return 0;
            }
        }
    }
}
