#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The loader of a challenge scene: it schedules nothing and waits for a control of its scene
/// (a button) to call LogosDelay, which loads the challenge level at once. Each challenge has
/// its own class, ChallengeLoader1 to ChallengeLoader7, loading "1Game" to "7Game".
class ChallengeLoader : public engine::Behaviour {
  public:
    /// The challenge level this loader opens ("3Game").
    const std::string& challengeScene() const { return scene_; }
    /// Loads the challenge level, replacing the current scene. For a button's click binding.
    void LogosDelay();

  protected:
    explicit ChallengeLoader(int challenge) : scene_(std::to_string(challenge) + "Game") {}

  private:
    std::string scene_;
};

/// The challenge loader of challenge number `challenge`.
template <int challenge>
class ChallengeLoaderOf final : public ChallengeLoader {
  public:
    static constexpr int number = challenge;

    ChallengeLoaderOf() : ChallengeLoader(challenge) {}

    static void describe(engine::Describer<ChallengeLoaderOf>& d) {
        d.operation("LogosDelay", &ChallengeLoaderOf::LogosDelay);
    }
};

using ChallengeLoader1 = ChallengeLoaderOf<1>;
using ChallengeLoader2 = ChallengeLoaderOf<2>;
using ChallengeLoader3 = ChallengeLoaderOf<3>;
using ChallengeLoader4 = ChallengeLoaderOf<4>;
using ChallengeLoader5 = ChallengeLoaderOf<5>;
using ChallengeLoader6 = ChallengeLoaderOf<6>;
using ChallengeLoader7 = ChallengeLoaderOf<7>;
