// The quellar executable.
#include <cstdio>

#include "engine/core/Scene.h"

int main() {
    engine::Scene scene;
    scene.Run(10, 0.02);
    std::printf("ok\n");
    return 0;
}
