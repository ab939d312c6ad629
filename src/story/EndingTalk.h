#pragma once
#include "story/Dialogue.h"

/// The dialogue of the closing scene, after the last gem: the heroes' lines stand in the scene
/// from the start, Gabriel answers at 6 s (his panel, his voice), or at once when the player
/// presses `btnListen`, which is then withdrawn; the button that rolls the credits (`btnNext`)
/// is offered at 9 s, and at 30 s the credits roll by themselves, so the story ends even for a
/// player who only watches. Rolling them loads "Credits".
class EndingTalk : public Dialogue {
  public:
    /// The animator of the speakers' panels; off until Gabriel speaks. Its state "gabriel"
    /// shows him.
    engine::Ref<engine::Animator> speakers;
    /// Gabriel's voice.
    engine::Ref<engine::AudioSource> voice;
    /// Played as the credits roll.
    engine::Ref<engine::AudioSource> page;
    /// The button that rolls the credits; offered at 9 s.
    engine::Ref<engine::Button> btnNext;
    /// The button that calls Gabriel before his time; withdrawn once he speaks.
    engine::Ref<engine::Button> btnListen;

    void onFirstFrame() override;

    // The schedule, run by name.
    /// Shows Gabriel's panel, plays his voice and withdraws `btnListen`; once only.
    void GabrielSpeaks();
    void OfferCredits();
    /// Plays the page and loads "Credits".
    void RollCredits();

    static void describe(engine::Describer<EndingTalk>& d);

  private:
    bool gabrielSpoke_ = false;
};
