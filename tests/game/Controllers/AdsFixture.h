// A scene with the ads controller, two local placements, the panel controller with the ad panels'
// templates, and a recording event logger.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include "game/Controllers/AdsController.h"

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRegistration.h"
#include "framework/AssetLoading/AssetDatabase.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIRegistration.h"
#include "game/UI/InterstitialPanel.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "game/Controllers/LogEventController.h"
#include "game/Registration.h"

#include "game/UI/PlaceholderAdPanel.h"

namespace Quellar::Scripts::adstests {

// Sets up everything an ads test needs without a real ad or analytics service. The fixture's
// constructor creates the services and placements, Start binds them, starts the container and
// loads the panel templates, and Steps runs frames while counting interstitial panels. The event
// logger is installed as a platform service and turns each event into one line of text that tests
// compare. Settings such as the panel's wait time are read during Start, so tests change them
// before it.
class RecordingEventLogger final : public engine::IEventLogger {
public:
    // The callback is dropped and never called, so the fixture marks the logger as initialized
    // itself.
    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)>) override {}
    engine::AnalyticsApp DefaultApp() const override { return {}; }
    // Joins the name and the parameters in their given order, for example "ad_impression
    // ad_platform=local ad_format=reward".
    void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        std::string line(name);
        for (const auto& parameter : parameters) {
            // Expects text values; std::get throws std::bad_variant_access for a parameter of
            // another type.
            line += " " + parameter.Name + "=" + std::get<std::string>(parameter.Value);
        }
        m_lines.push_back(line);
    }
    std::vector<std::string> m_lines;
};

// Shared base of the ads tests. Its timings fit together: a frame is 0.25 seconds, a load 0.5, an
// interval 1.0 and a countdown 3.0, and the tests' frame counts depend on them.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        // The event controller's state is static, so it is reset before and after each test to
        // keep one from affecting the next.
        LogEventController::ResetForTests();
        LogEventController::SetEventLoggerInitialized(true);
        auto& services = m_scene.CreateObject("Services");
        m_container.BindInstance(services.AddComponent<Corvane::LogController>());
        m_container.BindInstance(services.AddComponent<Corvane::StateController>());
        // Created here but not bound; Start binds it only if the test wants a panel controller.
        m_ui = &services.AddComponent<Corvane::UIController>();
        m_ui->SetCanvas(engine::Canvas::Create(m_scene, "Canvas"));
        auto& ads = m_scene.CreateObject("Ads");
        m_rewarded = &ads.AddComponent<engine::LocalAdPlacement>();
        m_rewarded->SetFormat(engine::AdFormat::Rewarded).SetLoadSeconds(0.5f).SetCountdownSeconds(3.0f);
        m_interstitial = &ads.AddComponent<engine::LocalAdPlacement>();
        m_interstitial->SetFormat(engine::AdFormat::Interstitial)
            .SetLoadSeconds(0.5f)
            .SetCountdownSeconds(3.0f);
        m_ads = &services.AddComponent<AdsController>();
        // An interval of 1.0 is four default frames.
        m_ads->SetPlacements(m_rewarded, m_interstitial).SetInterstitialInterval(1.0f);
    }
    ~AdsFixture() override { LogEventController::ResetForTests(); }

    void Start(AdsController::Behaviour behaviour, bool withPanelController = true) {
        if (withPanelController) {
            // Bound before the container starts, so that the ads controller can be given it.
            m_container.BindInstance(*m_ui);
        }
        // The behaviour is chosen before the container starts, so the first states already follow
        // it.
        m_ads->SetBehaviour(behaviour);
        m_container.BindInstance(*m_ads);
        m_container.Start();
        if (withPanelController) {
            LoadPanels();
        }
    }
    /// The ad panels' templates. The interstitial countdown (`m_interstitialWait`) is long enough by default
    /// to stay open until a test hides it; the placeholder ad panel comes unless `m_withPlaceholderPanel`
    /// is off.
    void LoadPanels() {
        engine::RegisterUiTypes(m_types);
        Corvane::RegisterUiTypes(m_types);
        RegisterGameTypes(m_types);
        // std::to_string writes the wait as plain decimal text, 1000.000000 by default, which is a
        // valid JSON number.
        m_content.Write("ui/interstitial.json",
                        R"({"$kind": "template", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "InterstitialPanel", "m_text": "Count", "m_textMask": "Ad in {0:0.0}",
                            "m_waitTime": )" +
                            std::to_string(m_interstitialWait) +
                            R"(}],
            "children": [{"name": "Count", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]}]})");
        m_content.Write("ui/placeholder_ad.json",
                        R"({"$kind": "template", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "PlaceholderAdPanel", "m_countdownText": "Count", "m_closeButton": "Close"}],
            "children": [{"name": "Count", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]},
                         {"name": "Close", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Button"}]}]})");
        // The label "UIPanels" lists the templates to load; LoadAssets below asks for them by this
        // label.
        m_content.Write("labels.json", m_withPlaceholderPanel
                                           ? R"({"UIPanels": ["ui/interstitial", "ui/placeholder_ad"]})"
                                           : R"({"UIPanels": ["ui/interstitial"]})");
        m_loader = std::make_unique<engine::AssetDatabase>(m_content.Root(), &m_types);
        Corvane::AssetDatabase database(*m_loader);
        // A fatal failure here leaves only LoadPanels; the test itself goes on, without panels.
        ASSERT_FALSE(database.LoadAssets({"UIPanels"}).IsFaulted());
        m_ui->LoadAssets(database);
    }
    void Steps(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            m_scene.Step(seconds);
            // Looks after each frame, so a panel is counted in the frame that opened it.
            NoteOpenedPanel();
        }
    }
    /// Counts each interstitial panel once, when it is first seen open.
    void NoteOpenedPanel() {
        InterstitialPanel* panel = m_ui->GetPanel<InterstitialPanel>();
        if (!panel) {
            return;
        }
        // Compares with the panels already seen, so one that stays open for many frames adds 1 and
        // a new one after it adds another.
        for (const engine::Ref<InterstitialPanel>& seen : m_seenPanels) {
            if (seen == panel) {
                return;
            }
        }
        m_seenPanels.emplace_back(panel);
        ++m_opened;
    }
    // The panel goes at the end of a frame, so a test has to step the scene before the next can be
    // counted.
    void ClosePanel() { m_ui->HidePanel<InterstitialPanel>(false); }
    /// Lets both placements finish loading.
    void Load() { Steps(3); }
    /// Plays the shown placeholder to its end and closes it.
    void Watch(engine::LocalAdPlacement& ad) {
        // Equals the countdown set in the constructor; the ad has to be showing. A reward is paid
        // here, and the close callback follows from Close.
        ad.Advance(3.0f);
        ad.Close();
    }

    engine::ScopedLogCapture m_log;
    RecordingEventLogger m_events;
    // Holds a pointer to m_events, which is declared first and so outlives it.
    engine::ScopedPlatformServices m_services{{.EventLogger = &m_events}};
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    std::unique_ptr<engine::AssetDatabase> m_loader;
    // Declared after the types and the asset loader, so it is destroyed before them; the container
    // below goes before the scene whose components it binds.
    engine::Scene m_scene;
    engine::Container m_container;
    // Owned by the scene, like the placement and controller pointers below.
    Corvane::UIController* m_ui = nullptr;
    std::vector<engine::Ref<InterstitialPanel>> m_seenPanels;
    float m_interstitialWait = 1000.0f;
    bool m_withPlaceholderPanel = true;
    // A test may set this back to 0; panels already seen are still not counted again.
    int m_opened = 0;
    engine::LocalAdPlacement* m_rewarded = nullptr;
    engine::LocalAdPlacement* m_interstitial = nullptr;
    AdsController* m_ads = nullptr;
};

}  // namespace Quellar::Scripts::adstests
