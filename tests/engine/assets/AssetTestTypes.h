// Components, configs and records the asset tests load, and a registry that knows them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"

// A named namespace: content names these types by their short names.
namespace engine::assettests {

/// Every hook and injection of the components below, in order ("inject:Saucer", "created:Saucer").
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

struct Curve {
    std::vector<float> Keys;
    template <class V>
    void VisitFields(V& v) {
        v("Keys", Keys);
    }
};

struct PriceContext {
    std::string Name;
    int Amount = 0;
    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Amount", Amount);
    }
};

class SpeedConfig : public ConfigAsset {
public:
    float m_base = 0;
    std::vector<PriceContext> m_prices;
    AssetRef<Curve> m_curve;
    bool m_refuse = false;
    std::map<std::string, int> ByName;  // built after load

    template <class V>
    void VisitFields(V& v) {
        v("m_base", m_base);
        v("m_prices", m_prices);
        v("m_curve", m_curve);
        v("m_refuse", m_refuse);
    }
    void OnLoaded() override {
        if (m_refuse) {
            throw std::runtime_error("prices are not sorted");
        }
        for (const PriceContext& price : m_prices) {
            ByName[price.Name] = price.Amount;
        }
    }
};

/// A config that refers to another config (for cycles).
class LinkConfig : public ConfigAsset {
public:
    AssetRef<LinkConfig> m_next;
    template <class V>
    void VisitFields(V& v) {
        v("m_next", m_next);
    }
};

class Spinner : public Component {
public:
    glm::vec3 m_axis{0, 1, 0};
    template <class V>
    void VisitFields(V& v) {
        v("m_axis", m_axis);
    }
};

class Mover : public Component {
public:
    float m_speed = 1;
    Ref<SceneObject> m_target;
    Ref<Spinner> m_spinner;
    AssetRef<SpeedConfig> m_config;
    AssetRef<ObjectTemplate> m_spawn;

    template <class V>
    void VisitFields(V& v) {
        v("m_speed", m_speed);
        v("m_target", m_target);
        v("m_spinner", m_spinner);
        v("m_config", m_config);
        v("m_spawn", m_spawn);
    }
    void InjectDependencies(Container& container) override {
        Component::InjectDependencies(container);
        HookLog().push_back("inject:" + GetObject().Name());
    }
    void OnCreated() override { HookLog().push_back("created:" + GetObject().Name()); }
    void OnEnabled() override { HookLog().push_back("enabled:" + GetObject().Name()); }
};

/// A transform with a field of its own, as a UI transform would have.
class TaggedTransform : public Transform {
public:
    std::string m_tag;
    template <class V>
    void VisitFields(V& v) {
        v("m_tag", m_tag);
    }
};

inline void RegisterTestTypes(TypeRegistry& types) {
    types.Register<Curve>();
    types.Register<PriceContext>();
    types.Register<SpeedConfig>();
    types.Register<LinkConfig>();
    types.Register<Spinner>();
    types.Register<Mover>();
    types.Register<TaggedTransform>();
}

}  // namespace engine::assettests
