// The renderer for headless runs and tests: draws nothing, remembers what it was asked to draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// One draw as the null renderer saw it.
struct RecordedDraw {
    /// Path of the drawn object ("World/Barn/Roof").
    std::string object;
    DrawKind kind = DrawKind::Mesh;
    std::string mesh;
    std::string material;
    std::string shader;
    glm::vec4 baseColor{1.0f};
    /// Triangles for meshes and beams, particles for particle systems, 2 for a sprite.
    std::size_t elements = 0;
    bool transparent = false;
};

/// What one camera drew, in drawing order (opaque pass, then transparent pass).
struct RecordedView {
    std::string camera;
    std::vector<RecordedDraw> draws;
    /// `draws` in runs, one draw call each: instanced groups of the opaque pass, then one per
    /// transparent draw.
    std::vector<DrawBatch> batches;
};

struct RecordedFrame {
    glm::ivec2 size{0};
    FrameLighting lighting;
    std::vector<RecordedView> views;
    std::size_t uiBatches = 0;
    std::size_t uiTriangles = 0;
    /// Set when the UI list was refused (bad indices); nothing of it was drawn.
    std::string uiProblem;
};

/// Gathers each frame exactly as the OpenGL renderer does (after culling, sorting and grouping into
/// instanced draws) and records it; draws no pixels, so `CaptureLastFrame` gives nothing. Recording
/// can be switched off for long headless runs.
class NullRenderer final : public IRenderer {
public:
    explicit NullRenderer(const glm::ivec2& frameSize = {540, 960});

    void Render(Scene& scene, const UiDrawList* ui) override;
    glm::ivec2 FrameSize() const override { return m_size; }
    std::optional<Image> CaptureLastFrame() override { return std::nullopt; }

    /// As a window resize would.
    void SetFrameSize(const glm::ivec2& size);
    void SetRecording(bool recording) { m_recording = recording; }

    std::int64_t FramesRendered() const { return m_frames; }
    /// The last recorded frame (empty before the first).
    const RecordedFrame& LastFrame() const { return m_last; }

private:
    glm::ivec2 m_size;
    bool m_recording = true;
    std::int64_t m_frames = 0;
    RecordedFrame m_last;
    FrameData m_frame;
};

}  // namespace engine
