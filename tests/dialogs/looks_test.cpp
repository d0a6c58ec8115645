#include "core/application_events.hpp"
#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "dialogs/dialog_scenes.hpp"
#include "display/button.hpp"
#include "display/image.hpp"
#include "display/text_field.hpp"
#include "platform/arithmetic.hpp"
#include "ui/kit/scroll_widget.hpp"

#include <cstdlib>
#include <map>
#include <set>

namespace lumora::test {
namespace {

/// In design units; about 10 points on a phone.
constexpr double SMALLEST_TEXT = 38;

/// The size of a text as drawn, in the screen's design units.
double shownSize(const TextField& field, const Node& screen) {
    const Point step = field.toStage({0, 1}) - field.toStage({0, 0});
    return field.layout().size * std::hypot(step.x, step.y) /
           (screen.toStage({0, 1}) - screen.toStage({0, 0})).y;
}

void expectLegible(const Node& node, const Node& screen, const std::string& scene) {
    if (const auto* field = dynamic_cast<const TextField*>(&node);
        field != nullptr && !field->text().empty()) {
        EXPECT_GE(shownSize(*field, screen), SMALLEST_TEXT) << scene << ": " << field->text();
    }
    for (const auto& child : node.children()) {
        expectLegible(*child, screen, scene);
    }
}

class DialogLooks : public testing::TestWithParam<const char*> {};

// With LUMORA_DIALOG_SHOTS naming a folder, it also leaves a picture of every scene there.
TEST_P(DialogLooks, EveryModeIsCompleteLegibleAndOnTheScreen) {
    const char* folder = std::getenv("LUMORA_DIALOG_SHOTS");
    DialogStage game(GetParam(), folder != nullptr);
    addBackdrop(game.layer, 0x46506E, 1).sendToBack();
    game.player.log.written.connect(game.layer.lifetime(), [](auto, const std::string& line) {
        EXPECT_EQ(line.find("issing"), std::string::npos) << line;
    });
    const auto& shown = game.collect<ModalDialogShow>();
    std::set<std::string> dialogs;
    for (const DialogScene& scene : allDialogScenes()) {
        scene.open(game);
        game.stage.root.broadcast(ApplicationAdsFinished{});
        game.stage.run(3500);
        ModalDialog& dialog = *shown.back().dialog;
        EXPECT_TRUE(dialog.takesInput()) << scene.name;
        expectLegible(dialog, game.stage.root, scene.name);
        const Rect title = game.find("title")->boundsIn(game.stage.root);
        EXPECT_TRUE(game.stage.viewport.visibleArea().grown(10).contains(title.topLeft())) << scene.name;
        if (folder != nullptr) {
            game.stage.screenshot(fmt::format("{}/{}_{}.png", folder, GetParam(), scene.name));
        }
        dialogs.insert(dialog.name());
        dialog.hide();
    }
    EXPECT_EQ(dialogs.size(), 27U);
    EXPECT_EQ(game.stage.missing, Names{});
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLooks, testing::Values("en", "ru"));

/// Red, green and blue of the shot at a point of the stage.
std::array<int, 3> colourAt(const Bitmap& shot, Point onStage) {
    const auto rgba = shot.pixel(toInt(onStage.x), toInt(onStage.y));
    return {rgba[0], rgba[1], rgba[2]};
}

void saveShot(DialogStage& game, const std::string& scene) {
    if (const char* folder = std::getenv("LUMORA_DIALOG_SHOTS")) {
        game.stage.screenshot(fmt::format("{}/{}.png", folder, scene));
    }
}

/// The shown nodes under `node` whose names pass `test`.
std::vector<Node*> nodesNamed(Node& node, const std::function<bool(std::string_view)>& test) {
    std::vector<Node*> found;
    if (test(node.name())) {
        found.push_back(&node);
    }
    for (const auto& child : node.children()) {
        std::ranges::copy(nodesNamed(*child, test), std::back_inserter(found));
    }
    return found;
}

/// Whether each pixel changes clearly from one shot to the other.
std::vector<bool> changes(const Bitmap& shot, const Bitmap& other) {
    constexpr int CLEAR_CHANGE = 40;
    std::vector<bool> changed(shot.bytes().size() / Bitmap::CHANNELS);
    for (std::size_t pixel = 0; pixel < changed.size(); ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const std::size_t at = pixel * Bitmap::CHANNELS + channel;
            changed[pixel] = changed[pixel] || std::abs(shot.bytes()[at] - other.bytes()[at]) > CLEAR_CHANGE;
        }
    }
    return changed;
}

void setShown(const std::vector<Node*>& nodes, bool shown) {
    for (Node* node : nodes) {
        node->setVisible(shown);
    }
}

/// Opens, one after another, the scenes whose names pass `wanted`, hands each to `look` once it has opened,
/// and closes it again.
void lookAtScenes(DialogStage& game, const std::function<bool(std::string_view)>& wanted,
                  const std::function<void(const DialogScene&)>& look) {
    const auto& shown = game.collect<ModalDialogShow>();
    for (const DialogScene& scene : allDialogScenes()) {
        if (wanted(scene.name)) {
            scene.open(game);
            game.settle();
            look(scene);
            shown.back().dialog->hide();
        }
    }
}

bool isShop(std::string_view scene) {
    return scene.starts_with("shop");
}

bool isOffers(std::string_view scene) {
    return scene.starts_with("offers");
}

bool isShopOrOffers(std::string_view scene) {
    return isShop(scene) || isOffers(scene);
}

/// A sale of one product, beside whose picture the prices stand.
bool isSingleSale(std::string_view scene) {
    return scene == "sale" || scene == "sale_over";
}

TEST_P(DialogLooks, TheShopsRibbonsRunUnderThePriceButtonsAndRead) {
    // Over half the ribbon's own size: the longest word that a ribbon is given, the Russian for a sale, needs
    // that much room in the ribbon's given width.
    constexpr double SMALLEST_RIBBON_TEXT = 36;
    // The buttons' soft rims may blend with what lies under them.
    constexpr int RIM = 2;
    DialogStage game(GetParam());
    lookAtScenes(game, isShopOrOffers, [&](const DialogScene& scene) {
        const auto ribbons = nodesNamed(game.layer, [](std::string_view name) { return name == "ribbon"; });
        const auto buttons =
            nodesNamed(game.layer, [](std::string_view name) { return name.starts_with("buy"); });
        ASSERT_FALSE(ribbons.empty()) << scene.name;
        const Bitmap shot = game.stage.shoot();
        setShown(ribbons, false);
        const Bitmap withoutRibbons = game.stage.shoot();
        setShown(buttons, false);
        // What shows of the ribbons, and what the buttons draw.
        const std::vector<bool> ribbon = changes(shot, withoutRibbons);
        const std::vector<bool> button = changes(withoutRibbons, game.stage.shoot());
        setShown(ribbons, true);
        setShown(buttons, true);
        const auto buttonAt = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < shot.width() && y < shot.height() &&
                   button[static_cast<std::size_t>(y * shot.width() + x)];
        };
        int over = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                over += ribbon[static_cast<std::size_t>(y * shot.width() + x)] &&
                        buttonAt(x - RIM, y - RIM) && buttonAt(x + RIM, y - RIM) &&
                        buttonAt(x - RIM, y + RIM) && buttonAt(x + RIM, y + RIM);
            }
        }
        EXPECT_EQ(over, 0) << scene.name << ": pixels of a ribbon over a price button";
        for (Node* trim : ribbons) {
            for (Node* node : nodesNamed(*trim, [](std::string_view) { return true; })) {
                if (const auto* field = dynamic_cast<const TextField*>(node)) {
                    EXPECT_GE(shownSize(*field, game.stage.root), SMALLEST_RIBBON_TEXT)
                        << scene.name << ": " << field->text();
                }
            }
        }
    });
}

/// A coin shop's sash is cut to its card by its own picture: let loose, it shows nothing beyond the card.
TEST_P(DialogLooks, TheCoinShopsSashesAreWholeInsideTheirCards) {
    DialogStage game(GetParam());
    lookAtScenes(game, isShop, [&](const DialogScene& scene) {
        const auto sashes = nodesNamed(game.layer, [](std::string_view name) { return name == "ribbon"; });
        ASSERT_FALSE(sashes.empty()) << scene.name;
        const Bitmap trimmed = game.stage.shoot();
        std::vector<Rect> cards;
        for (Node* sash : sashes) {
            cards.push_back(*sash->clip());
            sash->setClip(std::nullopt);
        }
        const std::vector<bool> beyond = changes(trimmed, game.stage.shoot());
        EXPECT_EQ(std::ranges::count(beyond, true), 0) << scene.name << ": pixels of a sash beyond its card";
        for (std::size_t at = 0; at < sashes.size(); ++at) {
            sashes[at]->setClip(cards[at]);
        }
    });
}

/// The coin shop's rows are set closer than their height: their cards stand apart all the same, so that no
/// two borders lie doubled, and each heap lies whole on its own card, in the seal at its left end.
TEST_P(DialogLooks, TheCoinShopsCardsStandApartAndHoldTheirHeaps) {
    DialogStage game(GetParam());
    lookAtScenes(game, isShop, [&](const DialogScene& scene) {
        const auto cards = nodesNamed(game.layer, [](std::string_view name) { return name == "card"; });
        const auto heaps = nodesNamed(game.layer, [](std::string_view name) { return name == "heap"; });
        ASSERT_EQ(cards.size(), 5U) << scene.name;
        ASSERT_EQ(heaps.size(), 5U) << scene.name;
        const Bitmap shot = game.stage.shoot();
        // What each card paints, and what each heap paints over it.
        std::vector<std::vector<bool>> painted;
        std::vector<std::vector<bool>> heaped;
        for (std::size_t row = 0; row < cards.size(); ++row) {
            heaps[row]->setVisible(false);
            const Bitmap bare = game.stage.shoot();
            cards[row]->setVisible(false);
            painted.push_back(changes(bare, game.stage.shoot()));
            heaped.push_back(changes(shot, bare));
            cards[row]->setVisible(true);
            heaps[row]->setVisible(true);
        }
        for (std::size_t row = 0; row < cards.size(); ++row) {
            int doubled = 0;
            int loose = 0;
            for (std::size_t pixel = 0; pixel < painted[row].size(); ++pixel) {
                doubled += row + 1 < cards.size() && painted[row][pixel] && painted[row + 1][pixel];
                loose += heaped[row][pixel] && !painted[row][pixel];
            }
            EXPECT_EQ(doubled, 0) << scene.name << ": pixels of rows " << row << " and " << row + 1;
            // Bar a pixel or two of a heap's soft shadow.
            EXPECT_LE(loose, 4) << scene.name << ": " << loose << " pixels of the heap of row " << row
                                << " off its card";
        }
    });
}

/// Beside a single product, the discount badge stands between the picture and the regular price, whose header
/// takes two lines in Russian: the red of the badge covers no stroke of the header. Its soft shadow, and the
/// letters' soft rims, may meet.
TEST_P(DialogLooks, TheSalesBadgeLeavesTheRegularPriceClear) {
    DialogStage game(GetParam());
    const std::string header = game.player.local.text(strings::SALE_PROMOTIONS_HEADER_REGULAR);
    lookAtScenes(game, isSingleSale, [&](const DialogScene& scene) {
        const auto badges = nodesNamed(game.layer, [](std::string_view name) { return name == "badge"; });
        auto* field = const_cast<TextField*>(fieldSaying(game.layer, header));
        ASSERT_FALSE(badges.empty()) << scene.name;
        ASSERT_NE(field, nullptr) << scene.name;
        const Bitmap shot = game.stage.shoot();
        setShown(badges, false);
        const Bitmap withoutBadge = game.stage.shoot();
        field->setVisible(false);
        const std::vector<bool> badge = changes(shot, withoutBadge);
        const std::vector<bool> words = changes(withoutBadge, game.stage.shoot());
        field->setVisible(true);
        setShown(badges, true);
        constexpr int RED = 80;
        const int width = shot.width();
        const auto stroke = [&](int x, int y) {
            const auto at = [&](int dx, int dy) {
                return words[static_cast<std::size_t>((y + dy) * width + x + dx)];
            };
            return at(0, 0) && at(-1, 0) && at(1, 0) && at(0, -1) && at(0, 1);
        };
        int over = 0;
        for (int y = 1; y + 1 < shot.height(); ++y) {
            for (int x = 1; x + 1 < width; ++x) {
                const auto pixel = static_cast<std::size_t>(y * width + x);
                const auto* rgb = &shot.bytes()[pixel * Bitmap::CHANNELS];
                over += badge[pixel] && stroke(x, y) && rgb[0] - rgb[1] > RED && rgb[0] - rgb[2] > RED;
            }
        }
        EXPECT_EQ(over, 0) << scene.name << ": pixels of the badge over the regular price's header";

        // The badge's own white words keep to its pearl disc, within the teeth of its rim.
        int left = width;
        int right = 0;
        int top = shot.height();
        int bottom = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                if (badge[static_cast<std::size_t>(y * width + x)]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        constexpr double DISC = 0.72;
        const double radius = DISC * (right - left) / 2;
        int outside = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const auto* rgb = &shot.bytes()[static_cast<std::size_t>(y * width + x) * Bitmap::CHANNELS];
                const bool white = std::min({rgb[0], rgb[1], rgb[2]}) > 225;
                outside += badge[static_cast<std::size_t>(y * width + x)] && white &&
                           std::hypot(x - (left + right) / 2.0, y - (top + bottom) / 2.0) > radius;
            }
        }
        EXPECT_EQ(outside, 0) << scene.name << ": pixels of the badge's words beyond its disc";
    });
}

TEST(DialogPictures, AnOffersPricesStandEitherSideOfItsButtonsMiddleAndTheOldOneIsStruckThrough) {
    DialogStage game;
    int struck = 0;
    lookAtScenes(game, isOffers, [&](const DialogScene& scene) {
        for (Node* node :
             nodesNamed(game.layer, [](std::string_view name) { return name.starts_with("buy"); })) {
            auto& button = dynamic_cast<Button&>(*node);
            const Node& row = *button.parent();
            const double middle = button.boundsIn(row).centre().y;
            // The face is drawn at the button's scale.
            const double scale = button.boundsIn(row).width / button.size().width;
            const TextField* oldPrice = nullptr;
            const Image* strike = nullptr;
            for (const auto& child : button.face().children()) {
                const auto* text = dynamic_cast<const TextField*>(child.get());
                if (text != nullptr && text->tint() == WHITE) {
                    if (oldPrice != nullptr) {
                        EXPECT_NEAR(text->boundsIn(row).centre().y - middle, 30, 0.5) << scene.name;
                        EXPECT_NEAR(text->layout().size * scale, 80, 0.5) << scene.name;
                    }
                } else if (text != nullptr) {
                    oldPrice = text;
                    EXPECT_NEAR(text->boundsIn(row).centre().y - middle, -30, 0.5) << scene.name;
                    EXPECT_NEAR(text->layout().size * scale, 70, 0.5) << scene.name;
                } else if (const auto* image = dynamic_cast<const Image*>(child.get())) {
                    strike = image;
                }
            }
            if (oldPrice == nullptr) {
                continue;
            }
            ASSERT_NE(strike, nullptr) << scene.name;
            ++struck;
            // Across the figures' ink, not merely their line.
            Rect ink = oldPrice->layout().glyphs.front().area;
            for (const auto& placed : oldPrice->layout().glyphs) {
                ink = ink.united(placed.area);
            }
            const Rect line = strike->boundsIn(*oldPrice);
            EXPECT_NEAR(line.centre().y, ink.centre().y, 1) << scene.name;
            EXPECT_NEAR(line.height * scale, 10, 0.5) << scene.name;
            EXPECT_NEAR((line.width - oldPrice->textBounds().width) * scale, 50, 0.5) << scene.name;
        }
    });
    EXPECT_GE(struck, 4);
}

TEST(DialogPictures, SlotsThatLaterLevelsOpenShowAPadlock) {
    DialogStage game;
    game.dialogs.start.show(LevelId{4});
    game.stage.run(1000);
    saveShot(game, "locked_slots");
    const Bitmap shot = game.stage.shoot();
    int locks = 0;
    std::function<void(Node&)> visit = [&](Node& node) {
        if (node.name() == "locked") {
            ++locks;
            const Rect slot = node.stageBounds();
            // The padlock's golden body, a little below the middle of its dark socket.
            const auto [red, green, blue] =
                colourAt(shot, slot.centre() + Point{-slot.width * 0.12, slot.height * 0.1});
            EXPECT_GT(red, 190);
            EXPECT_GT(green, 110);
            EXPECT_LT(blue, 110);
            const auto socket = colourAt(shot, slot.centre() + Point{-slot.width * 0.33, 0});
            EXPECT_LT(socket[1], 90) << "a dark socket, not the pale faint button alone";
        }
        for (const auto& child : node.children()) {
            visit(*child);
        }
    };
    visit(game.layer);
    EXPECT_EQ(locks, 4);
}

TEST(DialogPictures, SwitchedOffTogglesAreGreyWhereTheOthersAreGreen) {
    // As shown, or switched by a tap once the dialog is open.
    const struct {
        bool music;
        bool sound;
        bool switched;
    } cases[] = {{true, true, false}, {false, true, false}, {false, false, false}, {false, false, true}};
    for (const auto& [music, sound, switched] : cases) {
        DialogStage game;
        game.player->preferences.setMusic(switched ? !music : music);
        game.player->preferences.setSound(switched ? !sound : sound);
        game.dialogs.options.show();
        game.stage.run(1000);
        if (switched) {
            game.tap("music");
            game.tap("sound");
            game.stage.run(500);
        }
        saveShot(game, fmt::format("options_music{}_sound{}{}", music, sound, switched ? "_switched" : ""));
        const Bitmap shot = game.stage.shoot();
        for (const auto& [name, on] : {std::pair{"music", music}, {"sound", sound}}) {
            const Rect button = game.find(name)->stageBounds();
            // Left of the sign, on the face, clear of the red stroke.
            const auto [red, green, blue] = colourAt(shot, button.centre() - Point{button.width * 0.3, 0});
            // On the rim, below the face.
            const auto rim = colourAt(shot, button.centre() + Point{0, button.height * 0.39});
            if (on) {
                EXPECT_GT(green, red + 60) << name;
                EXPECT_GT(rim[1], rim[0] + 30) << name << "'s rim";
            } else {
                EXPECT_LT(std::abs(green - red), 40) << name << " reads as grey";
                EXPECT_LT(green, 150) << name;
                EXPECT_LT(std::abs(rim[1] - rim[0]), 30) << name << "'s rim reads as grey";
            }
        }
    }
}

TEST(DialogPictures, TheWonStarsGlitterInAColourThatShowsOnThePaleFrame) {
    DialogStage game;
    const LevelId level{1};
    game.dialogs.win.show({.levelId = level, .score = 1.0 * game.levels.levelData(level).score[2]});
    // The third star's entrance has burnt out, and a glitter began 150 ms ago.
    game.stage.run(3200);
    saveShot(game, "win_glitter");
    Node& sparks = *game.find("sparks");
    ASSERT_FALSE(sparks.children().empty());
    const Bitmap shot = game.stage.shoot();
    sparks.setVisible(false);
    const Bitmap bare = game.stage.shoot();
    int clearest = 0;
    int overFrame = 0;
    for (const auto& spark : sparks.children()) {
        const Point centre = spark->stageBounds().centre();
        const auto under = colourAt(bare, centre);
        if (std::ranges::min(under) < 170) {
            continue;
        }
        ++overFrame;
        const auto over = colourAt(shot, centre);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            clearest = std::max(clearest, std::abs(over[channel] - under[channel]));
        }
    }
    ASSERT_GT(overFrame, 0);
    EXPECT_GT(clearest, 60);
}

TEST(DialogPictures, TheBestScoresMeltIntoTheirFieldOnlyWhereMoreLieBeyondAnEnd) {
    // The player's own column is a flat highlight: first of four with a high score, last with a low one.
    // Points are across the strip's window, 1086 wide; without a point to match, the probe must have faded.
    const struct {
        int score;
        std::vector<double> notches;
        double probe;
        std::optional<double> sameAs;
    } cases[] = {
        {9'000'000, {}, 50, 440}, {9'000'000, {-1}, 4, {}}, {1, {-30}, 1040, 606}, {1, {-30, 1}, 1082, {}}};
    DialogStage game;
    for (const auto& [score, notches, probe, sameAs] : cases) {
        game.player->scores.setScore(LevelId{9}, score);
        game.dialogs.start.show(LevelId{9});
        game.stage.run(1500);
        Node* strip = game.find("RecordsInt");
        ASSERT_NE(strip, nullptr);
        ScrollWidget* list = nullptr;
        for (const auto& child : strip->children()) {
            list = list != nullptr ? list : dynamic_cast<ScrollWidget*>(child.get());
        }
        ASSERT_NE(list, nullptr);
        for (const double turn : notches) {
            game.stage.stage.wheel(list->toStage({500, 150}), {0, turn});
            game.stage.run(2500);
        }
        saveShot(game, fmt::format("records_{}_{}", score, notches.size()));
        const Bitmap shot = game.stage.shoot();
        list->content().setVisible(false);
        const Bitmap bare = game.stage.shoot();
        const auto strength = [&](double across) {
            const Point at = list->toStage({across, 150});
            const auto over = colourAt(shot, at);
            const auto under = colourAt(bare, at);
            int most = 0;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                most = std::max(most, std::abs(over[channel] - under[channel]));
            }
            return most;
        };
        const std::string scene = fmt::format("score {}, {} turns, at {}", score, notches.size(), probe);
        if (sameAs) {
            EXPECT_GT(strength(*sameAs), 15) << scene;
            EXPECT_NEAR(strength(probe), strength(*sameAs), 3) << scene;
        } else {
            EXPECT_LT(strength(probe), 8) << scene;
        }
        game.dialogs.start.hide();
        game.settle();
    }
}

/// The best scores come out from under a level's dialog; once they are out, no stroke of their heading lies
/// under the dialog's frame, and the heading keeps its full size rather than shrinking into a field too low.
TEST_P(DialogLooks, TheBestScoresHeadingStandsClearOfTheDialogOnceOut) {
    DialogStage game(GetParam());
    const std::string heading = game.player.local.text(strings::DIALOG_HIGHSCORE);
    lookAtScenes(
        game, [](std::string_view name) { return name == "start" || name == "win" || name == "loss"; },
        [&](const DialogScene& scene) {
            game.stage.root.broadcast(ApplicationAdsFinished{});
            game.stage.run(2500);
            auto* field = const_cast<TextField*>(fieldSaying(game.layer, heading));
            const auto frames = nodesNamed(game.layer, [](std::string_view name) { return name == "frame"; });
            ASSERT_NE(field, nullptr) << scene.name;
            ASSERT_EQ(frames.size(), 1U) << scene.name;
            EXPECT_EQ(field->layout().size, 80) << scene.name;
            // The heading's strokes as they show, and as they would show without the frame.
            const Bitmap shot = game.stage.shoot();
            field->setVisible(false);
            const std::vector<bool> shown = changes(shot, game.stage.shoot());
            frames.front()->setVisible(false);
            const Bitmap bare = game.stage.shoot();
            field->setVisible(true);
            const std::vector<bool> whole = changes(game.stage.shoot(), bare);
            frames.front()->setVisible(true);
            int hidden = 0;
            for (std::size_t pixel = 0; pixel < whole.size(); ++pixel) {
                hidden += whole[pixel] && !shown[pixel];
            }
            EXPECT_EQ(hidden, 0) << scene.name << ": pixels of the heading under the frame";
        });
}

TEST(DialogPictures, ADailyTaskBarIsGreenOnlyOnceSomethingIsDone) {
    DialogStage game;
    // Nothing done, some done, and a task done in one go, which counts nothing until then.
    const std::vector<DayTask> tasks{
        {.id = 1, .type = 3, .bonus = ProductId{7}, .count = 0, .countFull = 50},
        {.id = 1, .type = 2, .bonus = ProductId{8}, .count = 20, .countFull = 50},
        {.id = 3, .type = 0, .bonus = ProductId{9}, .count = 0, .countFull = 5}};
    game.dialogs.dayTasks.show(tasks, 1);
    game.stage.run(3000);
    saveShot(game, "task_bars");
    const Bitmap shot = game.stage.shoot();
    std::vector<bool> green;
    std::function<void(Node&)> visit = [&](Node& node) {
        if (node.name() == "fill") {
            const Rect fill = node.stageBounds();
            const auto [red, greenness, blue] = colourAt(shot, {fill.x + fill.height * 0.8, fill.centre().y});
            green.push_back(greenness > red + 60 && greenness > blue + 60);
        }
        for (const auto& child : node.children()) {
            visit(*child);
        }
    };
    visit(game.layer);
    EXPECT_EQ(green, (std::vector{false, true, false}));
}

TEST(DialogPictures, ARussianLineNeverEndsWithAOneLetterWord) {
    DialogStage game("ru");
    const Font font = game.stage.images.font();
    constexpr TextStyle STYLE{.size = 100, .colour = 0x402060, .shrink = false};
    // Just wide enough for the first line to end with «в», were it not for the rule.
    const double room = layOutText(*font, "Соберите кристаллы в", {4000, 400}, STYLE).bounds.width + 10;
    auto& field = game.layer.add<TextField>(font, Size{room, 400}, "Соберите кристаллы в ряд", STYLE);
    field.setPosition(-room / 2, -200);
    game.stage.run(100);
    saveShot(game, "russian_line_break");
    const auto& glyphs = field.layout().glyphs;
    ASSERT_FALSE(glyphs.empty());
    const double firstLine = glyphs.front().area.bottom();
    const auto onSecondLine = std::ranges::count_if(
        glyphs, [firstLine](const auto& placed) { return placed.area.bottom() > firstLine + 60; });
    // «в», a space and «ряд»; without the rule, «ряд» alone.
    EXPECT_EQ(onSecondLine, 5);
}

/// The lines of a laid-out text.
long linesOf(const TextField& field, const BitmapFont& font) {
    const TextLayout& layout = field.layout();
    return std::lround(layout.bounds.height / (font.lineHeight() * layout.size / font.size()));
}

TEST_P(DialogLooks, EveryLevelsGoalTakesAtMostTwoLines) {
    // About two thirds of the text's own size: short of that, a goal would rather take a third line.
    constexpr double SMALLEST_GOAL = 48;
    DialogStage game(GetParam());
    // Every mode, with moves and with time, and the widest limits of each.
    std::map<std::tuple<int, int, int>, LevelId> widest;
    for (LevelId id = FIRST_LEVEL; id <= LevelId{game.levels.levelsTotal()}; ++id) {
        const LevelData& data = game.levels.levelData(id);
        const int limit = data.moveLimit.value_or(data.timeLimit.value_or(0));
        widest.try_emplace({static_cast<int>(data.gameMode), data.timeLimit.has_value(), limit > 9 ? 2 : 1},
                           id);
    }
    for (const auto& [kind, level] : widest) {
        game.dialogs.start.show(level);
        game.settle();
        const TextField* title = fieldSaying(game.layer, game.kit.local.text(strings::DIALOG_TARGET) + ":");
        ASSERT_NE(title, nullptr);
        const auto& frame = *title->parent();
        const TextField* goal = nullptr;
        for (const auto& child : frame.children()) {
            if (const auto* field = dynamic_cast<const TextField*>(child.get());
                field != nullptr && field != title) {
                goal = field;
            }
        }
        ASSERT_NE(goal, nullptr);
        EXPECT_LE(linesOf(*goal, *game.stage.images.font()), 2) << "level " << level << ": " << goal->text();
        EXPECT_GE(goal->layout().size, SMALLEST_GOAL) << "level " << level << ": " << goal->text();
        game.dialogs.start.hide();
        game.settle();
    }
}

} // namespace

} // namespace lumora::test
