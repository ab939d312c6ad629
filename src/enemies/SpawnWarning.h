#pragma once
#include "enemies/Spawner.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The warning a spawner gives before each copy it makes (a burrow before its beetle, a rock
/// chute before its boulder): for the last `lead` seconds before each copy of the Spawner on the
/// same object, the `mound` shakes from side to side and the `dirt` it throws up shows, so a
/// player sees where the next one comes from before it is there. The player's "Reduced flashing"
/// (Options) keeps the mound still; the dirt still shows.
class SpawnWarning : public engine::Behaviour {
  public:
    /// The picture that shakes, a child of the spawner (so the spawn point stays put).
    engine::Ref<engine::GameObject> mound;
    /// The dirt thrown up, shown only while the warning lasts.
    engine::Ref<engine::GameObject> dirt;
    /// Seconds before a copy that the warning starts.
    float lead = 1;
    /// How far the mound moves to each side while it shakes, in units.
    float shake = 0.06f;

    void onFirstFrame() override;
    void onFrame() override;

    /// Whether the warning shows now.
    bool warning() const;

    static void describe(engine::Describer<SpawnWarning>& d);

  private:
    engine::Ref<Spawner> spawner;
    bool stillMound = false;
};
