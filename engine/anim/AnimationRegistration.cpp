/*
 * Connects the animation part to content: one function lists the components that content can name,
 * the other ties two JSON kinds to loaders. Both loaders go through one shared template, which
 * reads the document into a record, validates it and either hands over the finished asset or
 * throws.
 */
#include "engine/anim/AnimationRegistration.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BoneChain.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/CameraRigView.h"
#include "engine/anim/SplinePath.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/anim/TransformSpring.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/data/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// `T` is the record to read and `what` its name in the error message.
template <class T>
std::unique_ptr<Asset> LoadChecked(AssetLoadContext& loading, const char* what) {
    ReadContext context = loading.MakeReadContext();
    auto asset = std::make_unique<RecordAsset<T>>();
    ReadValue(*loading.Document, asset->Value, context);
    const std::vector<std::string> faults = Validate(asset->Value);
    if (!faults.empty()) {
        std::string message = std::string("expected a sound ") + what + ":";
        for (const std::string& fault : faults) {
            message += " " + fault + ";";
        }
        // Drops the last semicolon: faults \"a\" and \"b\" of a timeline read \"expected a sound
        // timeline: a; b\".
        message.pop_back();
        // Thrown before the asset is returned, so a faulty record never leaves this function.
        throw ContentError(loading.File, "", message);
    }
    return asset;
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Register<Animator>();
    types.Register<TimelinePlayer>();
    types.Register<TransformSpring>();
    types.Register<SplinePath>();
    types.Register<CameraRig>();
    types.Register<CameraRigView>();
    types.Register<BoneChain>();
}

void RegisterAnimationLoaders(AssetDatabase& assets) {
    assets.RegisterJsonKind("animator-graph", [](AssetLoadContext& loading) {
        return LoadChecked<AnimatorGraph>(loading, "state graph");
    });
    assets.RegisterJsonKind(
        "timeline", [](AssetLoadContext& loading) { return LoadChecked<Timeline>(loading, "timeline"); });
}

}  // namespace engine
