#pragma once
#include <optional>
#include <string>
#include <vector>

#include "challenges/ChallengeBook.h"
#include "challenges/ChallengeResults.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

/// The challenge hall: a card per challenge, each a button that carries its ChallengeLoaderN
/// (which loads the challenge at once when pressed). Before its first frame the hall fills every
/// card from the challenge book, the kept results and the save: the name, the rule, the best
/// result and its medal; a challenge whose teaching level is not finished yet is locked (its
/// button cannot be pressed, its card greyed, a padlock and what opens it shown). The board
/// beside the cards shows the top 10 of the challenge whose card has the focus (the first open
/// one until the player moves), with the player's place.
class ChallengeHall : public engine::Behaviour {
  public:
    /// The cards: Button, Image and a ChallengeLoader on each; parts "Name", "Rule", "Best",
    /// "Medal" (Image), "Lock" (shown while locked).
    std::vector<engine::Ref<engine::GameObject>> cards;
    /// Texts of the board beside the cards.
    engine::Ref<engine::GameObject> boardTitle, board, place;
    engine::Sprite bronzeMedal, silverMedal, goldMedal, noMedal;
    engine::Sprite lockedCard;

    void onFirstFrame() override;
    void onFrame() override;

    /// Whether the card of a challenge's scene is locked.
    bool isLocked(const std::string& scene) const;
    /// The scene whose board shows.
    const std::string& boardShown() const { return shown_; }

    static void describe(engine::Describer<ChallengeHall>& d);

  private:
    struct Card {
        engine::GameObject* object;
        const Challenge* challenge;
        bool locked;
    };
    void fill(Card& card);
    void showBoard(const Challenge& challenge);
    const engine::Sprite& medalSprite(Medal medal) const;

    std::optional<ChallengeBook> book_;
    std::optional<ChallengeResults> results_;
    std::vector<Card> cards_;
    std::string shown_;
};
