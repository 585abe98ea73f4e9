// A saucer and code-built groups of sinkable objects, each counted by one container.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/SaucerFixture.h"

namespace Quellar::Scripts::sinkablestests {

constexpr std::int32_t kContainerId = 42;

class SinkablesFixture : public saucertests::SaucerFixture {
protected:
    SinkablesFixture() { MakeSaucer(); }

    /// A group of `count` objects, each its own body, counted by one container named by `kContainerId`.
    /// `asTemplate` builds it as a level template is built: inactive (not yet created, so not yet
    /// counted) and injected; activating the root creates it.
    DestroyableObjectsContainer& MakeGroup(int count, const std::string& name = "Group",
                                           bool asTemplate = false) {
        auto& root = m_scene.CreateObject(name);
        if (asTemplate) {
            root.SetActive(false);
        }
        auto& container = root.AddComponent<DestroyableObjectsContainer>();
        DestroyableEditorContext context;
        context.Context.EntityID = 2;
        context.ContainerContext.EntityGroup = EntityGroup::Building;
        context.ContainerContext.EntityID = kContainerId;
        container.SetContext(context);
        std::vector<DefaultDestroyObject*> objects;
        for (int i = 0; i < count; ++i) {
            auto& prop = m_scene.CreateObject(name + "_" + std::to_string(i), &root);
            prop.GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            auto& object = prop.AddComponent<DefaultDestroyObject>();
            object.SetTarget(&prop.GetTransform()).SetContainer(&container);
            DestroyableObjectContext yield;
            yield.EntityID = 2;
            yield.Weight = 1.0f;
            object.SetContext(yield);
            objects.push_back(&object);
        }
        if (asTemplate) {
            container.ObjectsContainer().From(objects);
        } else {
            container.SetObjects(objects);
        }
        m_services.InjectObject(root);
        return container;
    }
    DefaultDestroyObject& Object(DestroyableObjectsContainer& container, std::size_t i) {
        return *container.ObjectsContainer().Objects().at(i).Get();
    }
    /// The container's own `Collect` signals.
    std::vector<float> ContainerSignals() const {
        std::vector<float> amounts;
        for (const TaskObjectiveContext& task : m_tasks) {
            if (task.EntityGroup == EntityGroup::Building) {
                amounts.push_back(task.Amount);
            }
        }
        return amounts;
    }
    void SinkAll(DestroyableObjectsContainer& container) {
        for (std::size_t i = 0; i < container.ObjectsContainer().Count(); ++i) {
            Object(container, i).TrySink(*m_player);
        }
    }
};

}  // namespace Quellar::Scripts::sinkablestests
