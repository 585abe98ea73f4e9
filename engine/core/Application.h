// Process-wide settings of the running game: the target frame rate the window loop keeps to.
#pragma once

namespace engine {

class Application {
public:
    /// Frames per second the window loop aims for; 0 or less means as fast as it can. Headless runs
    /// ignore it.
    static void SetTargetFrameRate(int framesPerSecond) { Rate() = framesPerSecond; }
    static int TargetFrameRate() { return Rate(); }

private:
    static int& Rate() {
        static int rate = 60;
        return rate;
    }
};

}  // namespace engine
