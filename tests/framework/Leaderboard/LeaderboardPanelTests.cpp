// The leaderboard panel: rows for the top places, the rivals and the player, and the scroll to the
// player's row; the bundled panel opened through the panel controller.
#include "framework/Leaderboard/LeaderboardPanel.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/GlRenderer.h"
#include "support/RenderedCheck.h"
#include "engine/render/IRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/base/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRegistration.h"
#include "framework/Animators/AnimatorsRegistration.h"
#include "framework/AssetLoading/AssetDatabase.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Leaderboard/BaseLeaderboardElement.h"
#include "framework/Leaderboard/LeaderboardController.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIRegistration.h"

namespace Corvane::leaderboardpaneltests {

/// A board of `rivals` rivals scored 100, 100 - `step`, ... and the player with `playerScore`, sorted as
/// the controller sorts (ties: rivals first).
struct Board {
    LeaderboardData Data;
    // These pointers go to the users held in Data, so they are good only while this Board lives
    // and stays where it is. A copied Board would still point at the users of the one it was
    // copied from.
    std::vector<const UserData*> Sorted;

    Board(int rivals, int playerScore, int step = 10) {
        for (int i = 0; i < rivals; ++i) {
            // With four rivals and the default step the scores are 100, 90, 80 and 70. A large
            // count or step runs below zero, which nothing here prevents.
            Data.FakeUsers.push_back({"Rival" + std::to_string(i + 1), 100 - step * i});
        }
        Data.Player = {"You", playerScore};
        // Taken only once Data is complete: a later push_back could move the rivals in memory and
        // leave the pointers dangling.
        Sorted = Data.AllUsers();
        // The sort has to be stable, because the comparison looks at the score alone. Equal scores
        // keep the order AllUsers gave them, and that is what decides a tie between a rival and
        // the player.
        std::stable_sort(Sorted.begin(), Sorted.end(),
                         [](const UserData* a, const UserData* b) { return a->Value > b->Value; });
    }
};

/// The bundled content with a catalog whose "UIPanels" lists only the leaderboard panel: the bundled label
/// also holds the game's panels, whose types the framework does not know. Copied once per process and
/// removed at exit.
const std::filesystem::path& BundledLeaderboardRoot() {
    // The process id in the folder name keeps test processes that run side by side out of each
    // other's copies.
    struct Copy {
        std::filesystem::path Root = std::filesystem::temp_directory_path() /
                                     ("quellar-leaderboard-content-" + std::to_string(::getpid()));
        Copy() {
            // Process ids are reused, so a folder may be left from an earlier run that died. The
            // copy below does not allow overwriting and would throw on the first file already
            // there.
            std::filesystem::remove_all(Root);
            std::filesystem::copy(engine::AssetDatabase::DefaultRoot(), Root,
                                  std::filesystem::copy_options::recursive);
            // Opening the stream truncates the copied labels file, so the new list replaces the
            // bundled one. The temporary stream is closed at the end of the statement, before
            // anything can load the folder.
            std::ofstream(Root / "labels.json") << R"({"UIPanels": ["ui/leaderboard/leaderboard_panel"]})";
        }
        ~Copy() {
            std::error_code ignored;
            // The overload with an error code is used because an exception that leaves a
            // destructor would end the process.
            std::filesystem::remove_all(Root, ignored);
        }
    };
    // Built on the first call, so a run that needs no bundled content copies nothing. The
    // destructor runs at normal process exit, after the tests that used the folder.
    static const Copy copy;
    return copy.Root;
}

/// The panel controller on a canvas, with panel templates from `root` under "UIPanels".
class PanelWorld {
public:
    explicit PanelWorld(const std::filesystem::path& root) {
        engine::RegisterUiTypes(m_types);
        Corvane::RegisterUiTypes(m_types);
        RegisterAnimatorTypes(m_types);
        RegisterLeaderboardTypes(m_types);
        // The loader is given the registry by pointer, so the registry has to outlive it; the
        // order of the members sees to that. The registrations come first so that the types are
        // known before the first template is read.
        m_loader = std::make_unique<engine::AssetDatabase>(root, &m_types);
        engine::RegisterUiLoaders(*m_loader);
        engine::SceneObject& services = Scene.CreateObject("Services");
        m_container.BindInstance(services.AddComponent<LogController>());
        m_container.BindInstance(services.AddComponent<StateController>());
        Controller = &services.AddComponent<UIController>();
        Canvas = &engine::Canvas::Create(Scene, "Canvas");
        // The controller has its canvas before it is bound and before the container starts, so
        // nothing that runs on start meets a controller without one.
        Controller->SetCanvas(*Canvas);
        m_container.BindInstance(*Controller);
        m_container.Start();
        // Inside this namespace the plain name means the framework's database, which wraps the
        // engine loader. The wrapper lives until the end of the constructor, while the loader it
        // uses stays with the world.
        AssetDatabase database(*m_loader);
        const engine::Task<void> loading = database.LoadAssets({"UIPanels"});
        // The task is inspected right after the call, with no frames run in between. Rethrowing
        // its error makes a broken template fail the test with the loader's own message instead of
        // a later one about a panel that cannot be found.
        if (loading.IsFaulted()) {
            std::rethrow_exception(loading.Error());
        }
        Controller->LoadAssets(database);
    }
    /// One frame: the loop, then the layout pass that drawing runs.
    void Frame(double dt = 0.02) {
        Scene.Step(dt);
        // Layout runs after the step so that sizes and positions read by a test already reflect
        // what the components changed in this frame.
        Canvas->UpdateLayout();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    engine::Container& Container() { return m_container; }

    // Declared first, so it is built before the other members and destroyed after them. Messages
    // from the constructor and from the teardown are therefore captured as well.
    engine::ScopedLogCapture Log;

private:
    engine::TypeRegistry m_types;
    // Held by pointer because it can be built only in the constructor body, after the types are
    // registered.
    std::unique_ptr<engine::AssetDatabase> m_loader;

public:
    // Members are destroyed in reverse order: the container goes first, then the scene with the
    // components bound in it, then the loader and the registry. Moving a declaration changes that
    // order, which is why the public and private parts alternate.
    engine::Scene Scene;

private:
    engine::Container m_container;

public:
    // Both pointers are set in the constructor and refer to objects that belong to the scene, so
    // they must not be deleted or kept longer than this world.
    UIController* Controller = nullptr;
    engine::Canvas* Canvas = nullptr;
};

// Looks at direct children only and takes the first match, which must carry a Text. A missing
// child yields a marker such as "<no Place>", so a failed comparison shows which part of the row
// was absent.
std::string TextOf(const engine::SceneObject& row, const std::string& child) {
    for (const auto& object : row.Children()) {
        if (object->Name() == child) {
            return object->GetComponent<engine::Text>()->GetText();
        }
    }
    return "<no " + child + ">";
}

/// "Place Name Score" of an element.
std::string RowText(const BaseLeaderboardElement* element) {
    // A null element is an expected result, not a failure: the panel has no separate player
    // element when the player holds one of the top places.
    if (!element) {
        return "<none>";
    }
    const engine::SceneObject& row = element->GetObject();
    return TextOf(row, "Place") + " " + TextOf(row, "Name") + " " + TextOf(row, "Score");
}

std::string ElementTemplate(const std::string& tag) {
    // The tag is spliced in front of the place mask, so tag "G" gives "G{0}" and first place reads
    // "G1". The row's text then reveals which template it was made from. The three text fields
    // refer to the children by name.
    return R"({"$kind": "template", "transform": {"$type": "RectTransform", "m_sizeDelta": [0, 50]},
        "components": [{"$type": "LayoutElement", "m_preferredHeight": 50},
            {"$type": "BaseLeaderboardElement", "m_userPlaceMask": ")" +
           tag + R"({0}", "m_userScoreMask": "{0} pts",
             "m_userPlaceText": "Place", "m_usernameText": "Name", "m_scoreText": "Score"}],
        "children": [{"name": "Place", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]},
                     {"name": "Name", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]},
                     {"name": "Score", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]}]})";
}

/// A small panel of `tops` top templates (tagged "G", "S", "B") and a top count of `topCount`.
void WritePanel(engine::testing::ContentFolder& content, int tops, int topCount) {
    std::string prefabs;
    // Four tags are available, so `tops` must not exceed 4.
    const char* tags[] = {"G", "S", "B", "X"};
    for (int i = 0; i < tops; ++i) {
        const std::string address = std::string("ui/top_") + tags[i];
        content.Write(address + ".json", ElementTemplate(tags[i]));
        // Builds the inside of a JSON array; two templates give "ui/top_G", "ui/top_S", each in
        // its own quotes. The separator is added only when something is already there, as JSON
        // allows no leading comma.
        prefabs += (prefabs.empty() ? "\"" : ", \"") + address + "\"";
    }
    content.Write("ui/rival.json", ElementTemplate("R")).Write("ui/player.json", ElementTemplate("P"));
    // This panel has no scroll view, unlike the bundled one. "Top" and "Users" are the names of
    // its two children, which receive the top rows and the remaining rows.
    content.Write("ui/panel.json", R"({"$kind": "template", "transform": {"$type": "RectTransform"},
        "components": [{"$type": "LeaderboardPanel", "m_topCount": )" +
                                       std::to_string(topCount) + R"(, "m_topElementPrefabs": [)" + prefabs +
                                       R"(],
            "m_fakeUserElementPrefab": "ui/rival", "m_userElementPrefab": "ui/player",
            "m_usersParent": "Users", "m_leaderboardTop": "Top"}],
        "children": [{"name": "Top", "transform": {"$type": "RectTransform"}},
                     {"name": "Users", "transform": {"$type": "RectTransform"}}]})");
    // The label lists the panel alone; the row templates are named by address in the panel's own
    // fields.
    content.Write("labels.json", R"({"UIPanels": ["ui/panel"]})");
}

TEST(LeaderboardPanel, TopPlacesRivalsAndThePlayerGetTheirOwnElementsWithUserAndPlace) {
    struct Case {
        const char* Name;
        int Templates;
        int TopCount;
        int PlayerScore;  // rivals score 100, 90, 80, 70
        std::vector<std::string> Fake;
        std::string Player;
    };
    const std::vector<Case> cases = {
        {"player last",
         3,
         3,
         0,
         {"G1 Rival1 100 pts", "S2 Rival2 90 pts", "B3 Rival3 80 pts", "R4 Rival4 70 pts"},
         "P5 You 0 pts"},
        {"player second, inside the top",
         3,
         3,
         95,
         {"G1 Rival1 100 pts", "S2 You 95 pts", "B3 Rival2 90 pts", "R4 Rival3 80 pts", "R5 Rival4 70 pts"},
         "<none>"},
        {"a tie puts the player below the rival",
         3,
         3,
         80,
         {"G1 Rival1 100 pts", "S2 Rival2 90 pts", "B3 Rival3 80 pts", "R5 Rival4 70 pts"},
         "P4 You 80 pts"},
        {"two templates for three top places",
         2,
         3,
         85,
         {"G1 Rival1 100 pts", "S2 Rival2 90 pts", "R4 Rival3 80 pts", "R5 Rival4 70 pts"},
         "P3 You 85 pts"},
        {"no top places",
         3,
         0,
         0,
         {"R1 Rival1 100 pts", "R2 Rival2 90 pts", "R3 Rival3 80 pts", "R4 Rival4 70 pts"},
         "P5 You 0 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own folder and world, so no loaded template or captured message
        // carries over. The folder is declared before the world and so outlives it.
        engine::testing::ContentFolder content;
        WritePanel(content, c.Templates, c.TopCount);
        PanelWorld world(content.Root());
        LeaderboardPanel& panel = world.Controller->ShowPanel<LeaderboardPanel>(false);
        Board board(4, c.PlayerScore);
        panel.LoadData(board.Sorted, &board.Data.Player);

        std::vector<std::string> fake;
        for (const auto& element : panel.FakeUsersElements()) {
            fake.push_back(RowText(element.Get()));
        }
        EXPECT_EQ(fake, c.Fake);
        EXPECT_EQ(RowText(panel.UserElement()), c.Player);
        // Four rivals and the player make 5 in each case, whether or not the player has a separate
        // element.
        EXPECT_EQ(panel.UsersCount(), 5);
        // Top rows under the top parent, the rest under the users' parent.
        const size_t tops = static_cast<size_t>(std::min(c.Templates, c.TopCount));
        // The number of top rows is the smaller of the template count and the top count. With 2
        // templates and a top count of 3, rows 0 and 1 belong under "Top", and the player in third
        // place already gets the player template.
        for (size_t i = 0; i < panel.FakeUsersElements().size(); ++i) {
            const engine::SceneObject* parent = panel.FakeUsersElements()[i]->GetObject().Parent();
            EXPECT_EQ(parent->Name(), i < tops ? "Top" : "Users") << i;
        }
        // Leaving off the first letter matches both "Error" and "error".
        EXPECT_FALSE(world.Log.Contains("rror"));
    }
}

TEST(LeaderboardPanel, AnElementKeepsACopyOfItsUser) {
    engine::testing::ContentFolder content;
    WritePanel(content, 3, 3);
    PanelWorld world(content.Root());
    LeaderboardPanel& panel = world.Controller->ShowPanel<LeaderboardPanel>(false);
    {
        // The board lives only in this inner scope, so an element that kept a pointer to its user
        // would be left with a dangling one for the checks below.
        Board board(4, 0);
        panel.LoadData(board.Sorted, &board.Data.Player);
    }
    // The board is gone; the elements still know their users.
    EXPECT_EQ(panel.UserElement()->ConnectedUser().UserName, "You");
    // Index 3 is the fourth rival: 100 - 10 * 3 = 70.
    EXPECT_EQ(panel.FakeUsersElements()[3]->ConnectedUser().Value, 70);
    // Scrolling without a scroll view does nothing and does not fail.
    panel.Scroll(false);
    // Scrolling waits some frames before it acts, so frames have to pass before the call can be
    // said to have done nothing.
    world.Frames(3);
}

TEST(LeaderboardPanel, APanelShownByALevelsContainerMakesNoRowsOnceTheLevelIsGone) {
    engine::testing::ContentFolder content;
    WritePanel(content, 3, 3);
    PanelWorld world(content.Root());
    // A level with its own context under the scene's container; the panel goes on the canvas.
    engine::SceneObject& level = world.Scene.CreateObject("Level");
    auto& context = level.AddComponent<engine::ObjectContext>();
    world.Container().InjectObject(level);
    // Stops the test here, since a null container passed to ShowPanel would no longer test the
    // level's own.
    ASSERT_NE(context.GetContainer(), nullptr);
    LeaderboardPanel& first =
        world.Controller->ShowPanel<LeaderboardPanel>(false, nullptr, 0, context.GetContainer());
    LeaderboardPanel& second =
        world.Controller->ShowPanel<LeaderboardPanel>(false, nullptr, 0, context.GetContainer());
    Board board(4, 0);
    // The first panel is the control: it shows that this container does make rows while the level
    // lives. The second is opened at the same time but filled only after the level is destroyed.
    first.LoadData(board.Sorted, &board.Data.Player);
    EXPECT_EQ(first.FakeUsersElements().size(), 4u);

    level.Destroy();
    world.Frame();
    // The board is still alive at this point, so the missing rows can come only from the container
    // that went with the level.
    second.LoadData(board.Sorted, &board.Data.Player);
    EXPECT_TRUE(second.FakeUsersElements().empty());
    EXPECT_EQ(second.UserElement(), nullptr);
    EXPECT_TRUE(world.Log.Contains("has no live container"));
}

/// The bundled panel, opened through the controller, filled with a board of `rivals` rivals.
class BundledPanel : public ::testing::Test {
protected:
    PanelWorld World{BundledLeaderboardRoot()};
    // Null until Open is called, so a test calls Open before it uses the panel or Rect. The object
    // itself belongs to the scene.
    LeaderboardPanel* Panel = nullptr;
    Board Data{30, 5, 3};  // 100 down to 13, the player last

    void Open() {
        Panel = &World.Controller->ShowPanel<LeaderboardPanel>(true);
        Panel->LoadData(Data.Sorted, &Data.Data.Player);
        // One frame lays the new rows out before a test measures them.
        World.Frame();
    }
    engine::RectTransform& Rect(const std::string& path) {
        engine::SceneObject* object = &Panel->GetObject();
        size_t start = 0;
        while (start <= path.size()) {
            // At the last part find returns npos, which the minimum turns into the path's length.
            // For "Window/Body/Top", 15 characters long, the parts start at 0, 7 and 12; start
            // then becomes 16 and the loop ends.
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            engine::SceneObject* next = nullptr;
            for (const auto& child : object->Children()) {
                // The search does not stop at a match, so among children with the same name the
                // last one wins.
                if (child->Name() == name) {
                    next = child.get();
                }
            }
            if (!next) {
                throw std::runtime_error("no " + path);
            }
            object = next;
            start = end + 1;
        }
        // The cast is to a reference, so an object with a plain transform throws std::bad_cast
        // instead of giving a null.
        return dynamic_cast<engine::RectTransform&>(object->GetTransform());
    }
};

TEST_F(BundledPanel, OpensThroughTheControllerWithItsTopRowsAndThePlayersRow) {
    Open();
    ASSERT_EQ(Panel->FakeUsersElements().size(), 30u);
    EXPECT_EQ(RowText(Panel->FakeUsersElements()[0].Get()), "1 Rival1 100");
    EXPECT_EQ(RowText(Panel->FakeUsersElements()[3].Get()), "4 Rival4 91");
    EXPECT_EQ(RowText(Panel->UserElement()), "31 You 5");
    // The index counts from zero, while the place shown in the row counts from one, hence 30 here
    // and 31 above.
    EXPECT_EQ(Panel->PlayerIndex(), 30);
    EXPECT_EQ(Rect("Window/Body/Top").GetObject().Children().size(), 3u);
    // Three of the 30 rivals are in the top rows; the other 27 and the player's row make 28.
    EXPECT_EQ(Rect("Window/Body/ScrollView/Viewport/Content").GetObject().Children().size(), 28u);
    EXPECT_FALSE(World.Log.Contains("rror"));
}

TEST_F(BundledPanel, ScrollingAtOnceMovesTheListAfterTwoFrames) {
    Open();
    engine::RectTransform& content = Rect("Window/Body/ScrollView/Viewport/Content");
    engine::RectTransform& view = Rect("Window/Body/ScrollView");
    auto* scroll = view.GetObject().GetComponent<engine::ScrollRect>();
    World.Frame();
    const float before = content.AnchoredPosition().y;
    Panel->Scroll(false);
    World.Frame();
    // An exact comparison is right here, because the position must not have been touched at all.
    EXPECT_EQ(content.AnchoredPosition().y, before);  // still waiting for the layout to settle
    World.Frame();
    // Rows: 28 of 96 with 27 gaps of 8 and padding 24 + 24 = 2952; the player's row 96; the view is the
    // body's 1450 less the top area's 372 = 1078, half of it 539; the authored extra offset 443 makes the
    // target the end of the list, so the player's row is the last one in view.
    EXPECT_FLOAT_EQ(content.Size().y, 2952.0f);
    EXPECT_FLOAT_EQ(view.OffsetMax().y, 12.0f - 384.0f);
    EXPECT_FLOAT_EQ(view.Size().y, 1078.0f);
    // This comes to 2952 - 96 - 982 = 1874, the same as the content height less the view height,
    // 2952 - 1078, which is the furthest the list can scroll.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 2952.0f - 96.0f - (443.0f + 539.0f));
    EXPECT_TRUE(scroll->Vertical());
    World.Frames(2);  // the scroll view's clamp leaves it there
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 1874.0f);
}

TEST_F(BundledPanel, ScrollingAnimatedGlidesOverTheMappedDurationAndShowsThePlayersRow) {
    Open();
    engine::RectTransform& content = Rect("Window/Body/ScrollView/Viewport/Content");
    auto* scroll = Rect("Window/Body/ScrollView").GetObject().GetComponent<engine::ScrollRect>();
    World.Frame();
    const float before = content.AnchoredPosition().y;
    Panel->Scroll(true);
    World.Frames(2);
    // Vertical scrolling is switched off while the list glides and is back on once it has arrived.
    EXPECT_FALSE(scroll->Vertical());
    EXPECT_LT(content.AnchoredPosition().y, before + 100.0f);
    EXPECT_NE(Panel->UserElement()->Context().State, AnimatorState::Showed);
    // Player index 30 of 31 users maps onto [1, 2] s: 1 + 30 / 31 s, about 99 frames of 0.02 s.
    World.Frames(96);
    // By now 98 frames, or 1.96 s, have passed since the call, just short of the glide's 1.968 s
    // even without its initial wait. The list must be well on its way but not yet at 1874.
    EXPECT_FALSE(scroll->Vertical());
    EXPECT_GT(content.AnchoredPosition().y, 1000.0f);
    EXPECT_LT(content.AnchoredPosition().y, 1874.0f);
    // These bring the total to 104 frames, or 2.08 s, which covers the initial wait as well as the
    // glide.
    World.Frames(6);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 1874.0f);
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_EQ(Panel->UserElement()->Context().State, AnimatorState::Showed);
}

/// The bundled panel drawn by the OpenGL renderer: a board made by the leaderboard service from the
/// bundled config (seeded), opened through the controller, shown and scrolled, written as a PNG.
TEST(LeaderboardPanelRendering, TheBundledPanelShowsItsRowsAndThePlayersRow) {
    const engine::testing::RenderedCheckWindow window;
    if (!window) {
        // A machine that cannot open a window skips the test rather than failing it.
        GTEST_SKIP() << window.Unavailable();
    }
    {
        // The renderer lives in this inner block so that it is destroyed while the window it was
        // made for still exists.
        auto renderer = std::make_unique<engine::GlRenderer>(window.Get());
        std::string folder =
            (std::filesystem::temp_directory_path() / "quellar-leaderboard-render-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and `folder` holds the real name only after this call.
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        // Declared before the data folder and the world, so its destructor runs after theirs and
        // the folder is deleted once neither uses it.
        struct RemoveAtEnd {
            std::string Path;
            ~RemoveAtEnd() {
                std::error_code ignored;
                std::filesystem::remove_all(Path, ignored);
            }
        } removeAtEnd{folder};
        engine::ScopedDataFolder data(folder);
        PanelWorld world(BundledLeaderboardRoot());

        // The service makes the bundled boards with a fixed seed, as at a first visit: the player "You"
        // with 0 sorts after every rival, and the scroll brings that last row into view.
        engine::Random::Shared().Seed(1109);
        engine::TypeRegistry types;
        RegisterLeaderboardTypes(types);
        // A second loader, because the world keeps its own private. This one reads the bundled
        // folder directly, and the leaderboard types alone are registered for it, as it loads
        // nothing but the config.
        engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);
        engine::SceneObject& services = world.Scene.CreateObject("LeaderboardServices");
        engine::Container container;
        container.BindInstance(services.AddComponent<LogController>());
        container.BindInstance(services.AddComponent<StateController>());
        auto& leaderboard = services.AddComponent<LeaderboardController>();
        // The config is set before the container starts, so the service has it by the time
        // anything runs on start.
        leaderboard.SetConfig(assets.Load<LeaderboardConfig>("configs/leaderboard_config"));
        container.BindInstance(leaderboard);
        container.Start();

        LeaderboardPanel& panel = world.Controller->ShowPanel<LeaderboardPanel>(true);
        panel.LoadData(leaderboard.GetSortedUsers("Weekly"), &leaderboard.GetPlayer("Weekly"));
        panel.Scroll(true);
        engine::UiDrawList ui;
        // 150 frames of 0.02 s are 3 s, comfortably more than the scroll's roughly 1.97 s and the
        // frames it waits first.
        for (int frame = 0; frame < 150; ++frame) {
            // The scene is stepped directly instead of through Frame, since building the draw list
            // includes the layout pass, here at the renderer's real frame size.
            world.Scene.Step(0.02);
            const glm::vec2 pixels(renderer->FrameSize());
            ASSERT_TRUE(engine::BuildSceneUiDrawList(world.Scene, pixels, ui));
            renderer->Render(world.Scene, &ui);
            window.Get().Swap();
        }
        ASSERT_NE(panel.UserElement(), nullptr);
        EXPECT_EQ(panel.UserElement()->Context().State, AnimatorState::Showed);
        EXPECT_EQ(RowText(panel.UserElement()), "31 You 0");
        // The authored show (backdrop fade, window scale) has finished.
        EXPECT_EQ(panel.Context().State, AnimatorState::Showed);
        for (const auto& child : panel.GetObject().Children()) {
            if (child->Name() == "Window") {
                // The scale is the result of an animation, so it is compared with a small
                // tolerance.
                EXPECT_NEAR(child->GetTransform().LocalScale().x, 1.0f, 1e-4f);
            }
        }
        EXPECT_FALSE(world.Log.Contains("OpenGL error"));
        EXPECT_FALSE(world.Log.Contains("rror"));

        const std::filesystem::path path =
            engine::testing::WriteCheckScreenshot(*renderer, "leaderboard_panel.png", "leaderboard");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

}  // namespace Corvane::leaderboardpaneltests
