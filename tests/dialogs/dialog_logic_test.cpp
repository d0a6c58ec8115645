/*
 * These tests call the rules behind the dialogs directly and compare the values they return,
 * without showing a dialog. They cover ranking of scores, the outcome of a bonus level, grouping
 * of messages, names and countdowns, and the order and labels of shop offers. The inputs are small
 * and chosen so that one wrong step changes the expected list or text. Only the offer test needs a
 * player's record, and it takes nothing from it but the clock.
 */
#include "dialogs/dialog_stage.hpp"
#include "dialogs/friends/message_groups.hpp"
#include "dialogs/friends/welcome_input_view.hpp"
#include "dialogs/level/bonus_outcome.hpp"
#include "dialogs/level/level_texts.hpp"
#include "dialogs/level/records_ranking.hpp"
#include "dialogs/shop/lives_ended_dialog.hpp"
#include "dialogs/shop/offer_terms.hpp"

namespace lumora::test {
namespace {

// Given out of order, so a ranking that forgot to sort would show. The tests pass the function
// itself, not its result.
std::vector<DefaultUser> threeRivals() {
    return {{"1", "A", 10}, {"2", "B", 30}, {"3", "C", 20}};
}

std::vector<int> scoresOf(const std::vector<RecordRow>& rows) {
    std::vector<int> scores;
    std::ranges::transform(rows, std::back_inserter(scores), &RecordRow::curLevScore);
    return scores;
}

TEST(RecordsRanking, RivalsJoinFewerThanThreeRealScores) {
    // The first friend has a recorded 0 on level 7 and gets a row; the second has a score on level
    // 8 only and gets none. With the player's 25 and the rivals' 30, 20 and 10 that makes five
    // rows.
    const std::vector<SocialFriend> friends{{.scores = {{LevelId{7}, 0}}}, {.scores = {{LevelId{8}, 99}}}};
    const std::vector<RecordRow> rows = rankRecords(LevelId{7}, friends, {.url = "#def#4"}, 25, threeRivals);
    EXPECT_EQ(scoresOf(rows), (std::vector{30, 25, 20, 10, 0}));
    EXPECT_TRUE(rows[1].me);
    EXPECT_EQ(rows[1].url, "0");

    // A player's own 0 gives no row, unlike a friend's recorded 0.
    EXPECT_EQ(scoresOf(rankRecords(LevelId{7}, {}, {}, 0, threeRivals)), (std::vector{30, 20, 10}));
    // Two friends and the player already make three real scores, so no rival is added.
    EXPECT_EQ(rankRecords(LevelId{1}, someFriends(2), {}, 5, threeRivals).size(), 3U);
}

TEST(RecordsRanking, APlayerFarDownTakesTheLastPlace) {
    const std::vector<RecordRow> rows =
        rankRecords(LevelId{1}, someFriends(25), {.url = "3"}, 5, threeRivals);
    // The friends score 100'000 to 100'024. The best 19 keep their places, down to 100'006 at
    // index 18, and the player's 5 takes the twentieth row although six friends did better.
    ASSERT_EQ(rows.size(), 20U);
    EXPECT_EQ(rows[18].curLevScore, 100'006);
    EXPECT_TRUE(rows[19].me);
    EXPECT_EQ(rows[19].url, "3");
}

TEST(BonusOutcome, OnlyAWinWithTheTopScoreEarnsThePrize) {
    LevelData level;
    level.score = {100, 200, 300};
    EXPECT_TRUE(BonusOutcome::of(level, rules::WinResult{.score = 300}).won);

    // 250 passes 100 and 200 but not 300: two stars, with 50 missing.
    const auto tooFew = BonusOutcome::of(level, rules::WinResult{.score = 250});
    EXPECT_EQ(std::tuple(tooFew.won, tooFew.stars, tooFew.missing), std::tuple(false, 2, 50.0));

    const auto lostWithNothingLeft = BonusOutcome::of(level, rules::LossResult{.score = 400});
    EXPECT_FALSE(lostWithNothingLeft.won);
    EXPECT_EQ(wholeRemainder(lostWithNothingLeft.missing), 0);

    // For a boss the remainder comes from the task, not the score, and 0.2 is rounded up to 1.
    const auto boss =
        BonusOutcome::of(level, rules::LossResult{.score = 400, .task = GameMode::Boss, .taskDelta = 0.2});
    EXPECT_EQ(std::tuple(boss.won, boss.task, wholeRemainder(boss.missing)),
              std::tuple(false, GameMode::Boss, 1));
}

TEST(MessageGroups, FullGroupsComeFirstAndSendersAreToldApartByTheirRow) {
    std::vector<FriendMessage> messages;
    // Each message carries the same name, so only the sender's id can tell people apart.
    const auto add = [&](const std::string& id, std::string_view kind, const std::string& sender) {
        messages.push_back(
            {.objectId = id, .fromObjectId = sender, .text = std::string(kind), .name = "Anna"});
    };
    add("moves", MESSAGE_SEND_MOVES, "a");
    add("strange", "MessageSendInvite", "a");
    for (const char* sender : {"a", "b", "c", "d", "e", "f"}) {
        add(sender, MESSAGE_SEND_BOSSLIVES, sender);
    }
    // Sender "a" has already sent this kind, so this one is dropped. The moves from "a" stay,
    // being of another kind.
    add("repeat", MESSAGE_SEND_BOSSLIVES, "a");
    add("ask", MESSAGE_ASK_LIVES, "a");

    const SortedInbox inbox = groupMessages(messages);
    Names rows;
    for (const MessageGroup& group : inbox.groups) {
        rows.push_back(std::string(group.kind.type) + std::to_string(group.messages.size()));
    }
    // Six different senders split into a full group of five, which moves to the front, and a group
    // of one, which stays behind the other kinds.
    EXPECT_EQ(rows, (Names{"MessageSendBosslives5", "MessageAskLives1", "MessageSendMoves1",
                           "MessageSendBosslives1"}));
    EXPECT_EQ(inbox.dropped, (Names{"strange", "repeat"}));
}

TEST(DialogTexts, NamesAndCountdowns) {
    // The first letter takes more than one byte in UTF-8, so raising it needs more than a change
    // of one char.
    EXPECT_EQ(firstName("  ёжик в тумане"), "Ёжик");
    EXPECT_EQ(firstName(" "), "");
    EXPECT_EQ(trimName(" |Ann | Lee |\t"), "Ann | Lee");
    EXPECT_EQ(trimName("| |"), "");
    EXPECT_EQ(lifeCountdown(20 * MS_PER_MINUTE + 34'500), "20:34");
    EXPECT_EQ(lifeCountdown(MS_PER_HOUR + 65'000), "01:05");
}

TEST(OfferTerms, OrderAndTimeLeft) {
    VirtualTime time;
    TestSave player{time};
    const OfferClock& clock = player->offerClock;
    const auto plain = [](ProductId id) { return Product{.id = id}; };
    const auto bundle = [](ProductId id) { return Product{.id = id, .bonus = {{BOOSTER_HAMMER, 1}}}; };
    // The ids run against the expected order: the last list comes first, then the sale, then the
    // first list, and inside a list a bundle goes before a plain product.
    const StoreDialogData data{{plain(ProductId{5}), bundle(ProductId{4})},
                               SalePromotionData{.productData = plain(ProductId{3})},
                               {plain(ProductId{2}), bundle(ProductId{1})}};
    std::vector<ProductId> order;
    for (const OfferTerms& offer : listOffers(data, clock, 0)) {
        order.push_back(offer.product.id);
    }
    EXPECT_EQ(order, (std::vector{ProductId{1}, ProductId{2}, ProductId{3}, ProductId{4}, ProductId{5}}));

    const auto endingIn = [&](int hours) {
        return timeLeftText(clock, saleTerms({.end = hours * MS_PER_HOUR}, {}, 0).left, Wording::Short);
    };
    // Days are rounded up, so 30 hours read as 2 days. Below 24 hours the text counts hours, and
    // at 0 it is empty.
    EXPECT_EQ((Names{endingIn(30), endingIn(24), endingIn(23), endingIn(0)}),
              (Names{"2 days left!", "1 day left!", "23 hours left!", ""}));
}

TEST(OfferTerms, Ribbons) {
    const SalePromotionData sale{.productLocalId = ProductId{18}};
    // The same icon number gives Sale for the product on sale and Popular for another one.
    EXPECT_EQ(packRibbon({.id = ProductId{18}, .promoIcon = 1}, sale), Ribbon::Sale);
    EXPECT_EQ(packRibbon({.id = ProductId{19}, .promoIcon = 1}, sale), Ribbon::Popular);
    EXPECT_EQ(packRibbon({.promoIcon = 9}, {}), Ribbon::Special);
    EXPECT_EQ(packRibbon({.promoIcon = -2}, {}), Ribbon::None);
    // The special offer type wins even though the id matches the sale.
    EXPECT_EQ(offerRibbon({.id = ProductId{18}, .type = Product::TYPE_SPECIAL_OFFER}, sale), Ribbon::Special);
}

} // namespace

} // namespace lumora::test
