// The world progress panels, the inventory cell and the regress bar.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnchorsUIAnimator.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "game/UI/WorldPanels/CircleProgressPanel.h"
#include "game/UI/WorldPanels/DestroyProgressPanel.h"
#include "game/UI/WorldPanels/InventoryElement.h"
#include "game/UI/WorldPanels/RegressBar.h"

namespace Quellar::Scripts {
namespace {

// Each test builds its objects in the fixture's scene, hands the component under test the text,
// image or rect it should drive, then changes a value and reads the result back from those engine
// parts. No game services run here, so the wiring done by a prefab is done by hand through
// SetDisplay or SetParts before the first value is set. The scene owns every object and component,
// and the tests hold only references into it.
class WorldPanelsFixture : public ::testing::Test {
protected:
    engine::SceneObject& Ui(const char* name) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    engine::Scene scene;
};

TEST_F(WorldPanelsFixture, AnInventoryCellIsShownExactlyWhileItsCurrencyIsAboveZero) {
    engine::SceneObject& cell = Ui("Cell");
    auto& text = cell.AddComponent<engine::Text>();
    auto& image = cell.AddComponent<engine::UiImage>();
    auto& element = cell.AddComponent<InventoryElement>();
    element.SetDisplay(&image, &text);
    Corvane::IntGameResource wood(0);
    engine::Sprite sprite;
    sprite.name = "wood";
    // Initialize applies the current amount as well as listening for changes: the currency is at
    // 0, so the cell is hidden at once.
    element.Initialize(wood, &sprite);
    EXPECT_EQ(image.GetSprite()->name, "wood");
    EXPECT_FALSE(cell.ActiveSelf());
    wood.Add(3);
    EXPECT_TRUE(cell.ActiveSelf());
    EXPECT_EQ(text.GetText(), "3");
    // Get takes from the currency: 3 - 3 = 0 hides the cell again, and the next Add has to bring
    // it back.
    wood.Get(3);
    EXPECT_FALSE(cell.ActiveSelf());
    EXPECT_EQ(element.Count(), 0);
    wood.Add(12);
    EXPECT_TRUE(cell.ActiveSelf());
    EXPECT_EQ(text.GetText(), "12");
    // A cell that is gone stops listening.
    cell.Destroy();
    // The step lets the destruction run its course before the currency changes; a listener left
    // behind would then be called for a cell that no longer exists.
    scene.Step(0.02);
    wood.Add(1);
    EXPECT_EQ(wood.Amount(), 13);
}

TEST_F(WorldPanelsFixture, TheRegressBarsWidthIsTheHeldProgressOfItsMaximum) {
    engine::SceneObject& root = Ui("Booster");
    auto& regress = engine::RectTransform::CreateChild(root, "Regress");
    auto& text = root.AddComponent<engine::Text>();
    auto& bar = root.AddComponent<RegressBar>();
    bar.SetDisplay(&regress, &text, 200.0f);
    // The progress is held between 0 and 1 before it scales the maximum of 200: 0.5 gives 100, 1.5
    // counts as 1 and gives 200, -1 counts as 0.
    for (const auto& [progress, width] :
         {std::pair{0.5f, 100.0f}, std::pair{1.5f, 200.0f}, std::pair{-1.0f, 0.0f}}) {
        bar.SetProgress(progress);
        EXPECT_FLOAT_EQ(regress.Size().x, width) << progress;
    }
    bar.SetTitle("x2 speed");
    EXPECT_EQ(bar.Text()->GetText(), "x2 speed");
}

TEST_F(WorldPanelsFixture, TheProgressPanelsFillTheirBarOrCircleAndAnchorToTheirObject) {
    engine::SceneObject& target = scene.CreateObject("Cow");
    engine::SceneObject& root = Ui("Progress");
    auto& anchor = root.AddComponent<Corvane::AbstractWorldPanel>();
    auto& fill = engine::RectTransform::CreateChild(root, "Fill");
    auto& anchors = fill.GetObject().AddComponent<Corvane::AnchorsUIAnimator>();
    anchors.SetRectTransform(fill);
    anchors.SetAnchorsMask(Corvane::AnchorsUIAnimator::Anchors::Max);
    auto& bar = root.AddComponent<ProgressBar>();
    // Without animation the fill lands at once. The scene is never stepped in this test, so an
    // animated bar would have had no time to reach 0.4.
    bar.SetProgressAnimator(anchors).SetAnimated(false);
    auto& destroy = root.AddComponent<DestroyProgressPanel>();
    // The panel only passes calls on: progress goes to the bar, tracking goes to the anchor.
    destroy.SetParts(&anchor, &bar);
    destroy.SetProgress(0.4f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.4f);
    destroy.TrackTransform(&target.GetTransform(), Corvane::UpdateMode::LateUpdate);
    EXPECT_EQ(anchor.TrackingPoint(), &target.GetTransform());
    EXPECT_EQ(anchor.GetUpdateMode(), Corvane::UpdateMode::LateUpdate);

    auto& image = root.AddComponent<engine::UiImage>();
    auto& circle = root.AddComponent<CircleProgressPanel>();
    circle.SetParts(&anchor, &image);
    // The circle's fill is held between 0 and 1 too, so 2.0 fills it whole and -0.5 empties it.
    for (const auto& [progress, fillAmount] :
         {std::pair{0.3f, 0.3f}, std::pair{2.0f, 1.0f}, std::pair{-0.5f, 0.0f}}) {
        circle.SetProgress(progress);
        EXPECT_FLOAT_EQ(image.FillAmount(), fillAmount) << progress;
    }
    // Both panels share one anchor, which still follows the cow here, so a null point afterwards
    // shows that the circle's call reached it and that null ends the tracking.
    circle.TrackTransform(nullptr, Corvane::UpdateMode::None);
    EXPECT_EQ(anchor.TrackingPoint(), nullptr);
}

}  // namespace
}  // namespace Quellar::Scripts
