// The renderer for headless runs and tests.
#include "engine/render/NullRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/UiDrawList.h"

namespace engine {
namespace {

// Collects each frame as drawing would need it but, instead of drawing, can keep a plain record of
// what was collected. Render always counts and collects the frame; with recording on, it also
// turns every draw item into names, colours and counts through Record, view by view, and adds the
// UI totals. Record copies names into strings and needs an item's object, material and shader to
// be set, while its mesh may be null.
RecordedDraw Record(const DrawItem& item) {
    RecordedDraw draw;
    draw.object = item.object->Path();
    draw.kind = item.kind;
    draw.mesh = item.mesh ? item.mesh->Name() : std::string();
    draw.material = item.material->Name();
    draw.shader = std::string(item.shader->name);
    draw.baseColor = item.material->DrawState().color;
    draw.transparent = item.shader->Transparent();
    switch (item.kind) {
        case DrawKind::Mesh:
        case DrawKind::Beam:
            draw.elements = item.range.indexCount / 3;
            break;
        case DrawKind::Sprite:
            draw.elements = 2;
            break;
        case DrawKind::Particles:
            draw.elements = item.particles->ParticleCount();
            break;
    }
    return draw;
}

}  // namespace

// Each side is at least 1: a size of (0, 720) becomes (1, 720).
NullRenderer::NullRenderer(const glm::ivec2& frameSize) : m_size(glm::max(frameSize, glm::ivec2(1))) {}

void NullRenderer::SetFrameSize(const glm::ivec2& size) {
    m_size = glm::max(size, glm::ivec2(1));
}

void NullRenderer::Render(Scene& scene, const UiDrawList* ui) {
    ++m_frames;
    CollectFrame(scene, m_size, m_frame);
    const FrameData& frame = m_frame;
    // Without recording, the last record stays as it was.
    if (!m_recording) {
        return;
    }
    RecordedFrame record;
    record.size = frame.size;
    record.lighting = frame.lighting;
    for (const CameraView& view : frame.views) {
        RecordedView recordedView;
        recordedView.camera = view.camera->GetObject().Path();
        for (const DrawItem& item : view.opaque) {
            recordedView.draws.push_back(Record(item));
        }
        recordedView.batches = view.batches;
        for (const DrawItem& item : view.transparent) {
            // Each transparent draw gets a batch of its own, whose start is read before the draw
            // is added: after 5 opaque draws the first is {5, 1}.
            recordedView.batches.push_back({static_cast<std::uint32_t>(recordedView.draws.size()), 1});
            recordedView.draws.push_back(Record(item));
        }
        record.views.push_back(std::move(recordedView));
    }
    if (ui) {
        record.uiProblem = UiDrawListProblem(*ui);
        // A list with a problem is recorded with its message only, without adding up its batches.
        if (record.uiProblem.empty()) {
            record.uiBatches = ui->batches.size();
            for (const UiDrawBatch& batch : ui->batches) {
                record.uiTriangles += batch.indexCount / 3;
            }
        }
    }
    m_last = std::move(record);
}

}  // namespace engine
