#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "challenges/ChallengeBook.h"
#include "challenges/ChallengeHall.h"
#include "challenges/ChallengeResults.h"
#include "menus/MenuGame.h"
#include "platform/services/LeaderboardService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class Hall : public testing::Test {
  public:
    /// The seed save with levels 1..finished finished (each one's next record unlocked).
    void finishLevels(int finished) {
        GameData record = MenuGame::seed();
        for (int level = 1; level <= finished; ++level) record.level(level + 1).isUnlocked = true;
        game().save(record);
    }
    void open() {
        game()->loadScene("Challenges");
        game().frames(20);  // the hall settles: its cards take presses after 0.3 s
    }
    std::string text(const std::string& path) {
        return game().object(path).requireComponent<engine::Text>().text();
    }
    ChallengeHall& hall() { return game().object("Hall").requireComponent<ChallengeHall>(); }
    /// The cards the focus can reach.
    std::set<std::string> reachable() {
        std::set<std::string> names;
        for (engine::Button* b : game().focus().reachable()) names.insert(b->gameObject().name());
        return names;
    }
    void fresh() { game_ = std::make_unique<MenuGame>(); }
    MenuGame& game() { return *game_; }

  private:
    std::unique_ptr<MenuGame> game_ = std::make_unique<MenuGame>();
};

// A card opens when the level that teaches its challenge is finished: until then its button
// cannot be pressed (the focus skips it) and it says what opens it.
TEST_F(Hall, EachCardOpensWhenItsLevelIsFinished) {
    struct Case {
        int finished;
        std::set<std::string> open;
    };
    const Case cases[] = {
        {0, {}},
        {2, {"Card1", "Card2"}},
        {5, {"Card1", "Card2", "Card3", "Card4", "Card5"}},
        {9, {"Card1", "Card2", "Card3", "Card4", "Card5", "Card6", "Card7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        fresh();
        finishLevels(c.finished);
        open();
        for (int n = 1; n <= 7; ++n) {
            const std::string card = "Canvas/Card" + std::to_string(n);
            const bool isOpen = c.open.count("Card" + std::to_string(n)) > 0;
            EXPECT_EQ(hall().isLocked(std::to_string(n) + "Game"), !isOpen) << card;
            EXPECT_EQ(game().object(card + "/Lock").activeSelf(), !isOpen) << card;
            EXPECT_EQ(game().object(card).requireComponent<engine::Button>().interactable(),
                      isOpen);
            if (!isOpen) {
                EXPECT_EQ(text(card + "/Best").rfind("Finish level ", 0), 0u) << card;
            }
        }
        std::set<std::string> expected = c.open;
        expected.insert("Back");
        EXPECT_EQ(reachable(), expected);
    }
    // An open card loads its challenge at once.
    game().click("Canvas/Card3");
    game().frames(1);
    EXPECT_EQ(game()->activeScene().name(), "3Game");
}

// A card shows the kept best and its medal; the board beside the cards shows the top 10 of the
// focused card's challenge with the player's place, and follows the focus.
TEST_F(Hall, CardsShowTheBestAndMedalAndTheBoardFollowsTheFocus) {
    finishLevels(9);
    const ChallengeBook book = ChallengeBook::read(*game());
    book.declareBoards(*game());
    auto& boards = engine::LeaderboardService::of(*game());
    boards.authenticate(nullptr);
    ChallengeResults results = ChallengeResults::load(*game());
    results.record(book.of("1Game"), 59);
    boards.reportScore(59, book.of("1Game").board(), nullptr);
    results.record(book.of("2Game"), 20317);
    boards.reportScore(20317, book.of("2Game").board(), nullptr);
    open();
    EXPECT_EQ(text("Canvas/Card1/Best"), "Best: 59 coins");
    EXPECT_EQ(text("Canvas/Card2/Best"), "Best: 20.31 s");
    EXPECT_EQ(text("Canvas/Card3/Best"), "Not tried yet");
    auto medal = [&](int n) {
        return game()
            .object("Canvas/Card" + std::to_string(n) + "/Medal")
            .requireComponent<engine::Image>()
            .sprite();
    };
    EXPECT_EQ(medal(1), hall().silverMedal);
    EXPECT_EQ(medal(2), hall().goldMedal);
    EXPECT_EQ(medal(3), hall().noMedal);

    EXPECT_EQ(hall().boardShown(), "1Game");
    const std::string me = boards.standing("Challenge 1Game", 1).top.at(0).player;
    EXPECT_EQ(text("Canvas/BoardPanel/Rows"), "> 1.  " + me + "   59 coins   unverified");
    EXPECT_EQ(text("Canvas/BoardPanel/Place"), "Your place: 1");
    game().tap(engine::Key::Right);
    EXPECT_EQ(hall().boardShown(), "2Game");
    EXPECT_EQ(text("Canvas/BoardPanel/Title"), "Time Trial: top 10");
    game().tap(engine::Key::Right);
    EXPECT_EQ(text("Canvas/BoardPanel/Rows"), "No one on the board yet");
    EXPECT_EQ(text("Canvas/BoardPanel/Place"), "Not on the board yet");
}

// A results file that cannot be read is kept aside and the player told; the hall opens whole,
// its cards as if nothing had been tried.
TEST_F(Hall, OpensWholeOverABrokenResultsFile) {
    const std::string broken[] = {
        R"({"results": {"1Game": {"best": 5)",
        "\x01\x02garbage\xff",
        R"({"results": {"1Game": {"best": true, "tries": "many"}}})",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        fresh();
        finishLevels(9);
        const auto file = game()->application().persistentDataPath() / ChallengeResults::fileName;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        open();
        EXPECT_EQ(game().errors(), 0);
        EXPECT_TRUE(game().logged(std::string("Notice: ") + ChallengeResults::setAsideNotice));
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
        EXPECT_EQ(this->text("Canvas/Card1/Best"), "Not tried yet");
        EXPECT_EQ(reachable().size(), 8u) << "every card and Back";
    }
}

}  // namespace
