/*
 * Shows the board's big figure through one clip for each action its game mode needs, plus a life
 * bar in a boss level. Events choose the clip through play(), and attack and hit clips lead back
 * to idle when they complete. A hit or defeat also sets `flash_` to 1, and the following updates
 * let the flash fade while the bar shrinks. Without a figure the sprites and the bar stay null,
 * which the methods check for.
 */
#include "level/view/board/boss_view.hpp"

#include "level/view/board/shown_rows.hpp"
#include "resources/animation/anim_manager.hpp"

namespace lumora {
namespace {

// Indexed by Action, so the order must match that enum. A hit of a figure with type remainder 3
// and detail 1 plays "AnimBoss3_1b".
constexpr std::array<std::string_view, 4> CLIP_SUFFIXES{"", "a", "b", "c"};

constexpr double BOSS_LIFESCALE_DISP = 30;
constexpr double BOSS_LIFESCALE_SIZE = 36;
constexpr double BOSS_LIFESCALEBACK_SIZE = 52;
constexpr double LIFE_INSET = (BOSS_LIFESCALEBACK_SIZE - BOSS_LIFESCALE_SIZE) / 2;

constexpr double FLASH_TIME = 833;
constexpr double FLASH_BRIGHTNESS = 1.5;
constexpr double SHRINK_PER_FRAME = 1.0 / 8;

} // namespace

BossView::BossView(const PlayViewKit& kit) : Node("BossView"), kit_(kit) {
    const std::optional<rules::BossFigure>& figure = kit.play.board().plan().boss;
    if (!figure) {
        return;
    }
    addAction(IDLE, *figure);
    if (kit.play.params().gameMode == GameMode::Boss) {
        addAction(HIT, *figure);
        addAction(DEFEAT, *figure);
        addLifeBar(areaOf(figure->cells));
    } else {
        addAction(ATTACK, *figure);
    }
    play(IDLE);
}

void BossView::update(FrameTime time) {
    // The figure is placed by layout cells, so the node rises with the scroll: `scrollY` 2 lifts
    // it by 2 * GEM_SIZE.
    setY(-kit_.play.board().scrollY() * GEM_SIZE);
    if (const auto& fade = kit_.play.timeline().bossFade) {
        setAlpha(1 - shareOf(*fade, kit_.play));
    }
    if (life_ != nullptr) {
        updateLifeBar(time.step);
    }
}

void BossView::hear(const event::BossHit& /*hit*/) {
    flash_ = 1;
    play(HIT);
}

void BossView::hear(const event::BossDefeated& /*defeated*/) {
    flash_ = 1;
    play(DEFEAT);
}

void BossView::hear(const event::BoardRestored& /*restored*/) {
    if (life_ != nullptr) {
        // The bar otherwise moves only while a flash runs, and a restored board starts none, so
        // the width is set at once.
        setLifeWidth(trueLifeWidth());
    }
}

void BossView::addAction(Action action, const rules::BossFigure& figure) {
    const std::string clip =
        fmt::format("AnimBoss{}_{}{}", figure.type % layout_code::BOSS, figure.detail, CLIP_SUFFIXES[action]);
    AnimSprite* sprite = actions_[action] = kit_.ui.anims.createAnimation(*this, clip);
    // The sixty guardians' records would add up to many megabytes, and few are met twice in a sitting.
    kit_.ui.anims.disposeAnimation(clip);
    // The entry in `actions_` stays null, and play() passes over it.
    if (sprite == nullptr) {
        return;
    }
    sprite->setPosition(areaOf(figure.cells).centre());
    sprite->setScale(CLIP_SCALE);
    if (action == ATTACK || action == HIT) {
        // A defeat gets no such handler, so nothing brings the idle clip back after it.
        sprite->onComplete = [this](AnimSprite& /*finished*/) { play(IDLE); };
    }
}

void BossView::addLifeBar(const Rect& area) {
    const auto addBar = [this](std::string_view picture, const Rect& centre, const Rect& place) {
        auto& bar =
            lifeBar_->add<NineSlice>(kit_.ui.images.gemTexture(picture), centre, place.width, place.height);
        bar.setPosition(place.topLeft());
        return &bar;
    };
    const Rect back{area.x + BOSS_LIFESCALE_DISP, area.y + BOSS_LIFESCALE_DISP,
                    area.width - 2 * BOSS_LIFESCALE_DISP, BOSS_LIFESCALEBACK_SIZE};
    lifeBar_ = &add("lifeBar");
    addBar(assets::BOSSLIVEBACK, assets::BOSSLIVEBACK_RECT, back);
    // The inset is (52 - 36) / 2 = 8 on every side, which leaves the bar exactly
    // BOSS_LIFESCALE_SIZE high within its back.
    life_ = addBar(assets::BOSSLIVE, assets::BOSSLIVE_RECT, back.grown(-LIFE_INSET));
    life_->setName("life");
    fullWidth_ = life_->size().width;
}

void BossView::play(Action action) {
    for (AnimSprite* sprite : actions_) {
        if (sprite != nullptr) {
            sprite->setVisible(sprite == actions_[action]);
            // The chosen sprite is rewound too, so a second hit in the middle of the clip starts
            // it afresh.
            sprite->gotoAndStop(1);
        }
    }
    if (actions_[action] != nullptr) {
        actions_[action]->gotoAndPlay(1, action == IDLE ? PlayMode::Repeat : PlayMode::Classic);
    }
}

void BossView::updateLifeBar(double step) {
    lifeBar_->setVisible(!kit_.play.goal().met());
    if (flash_ > 0) {
        flash_ = std::max(flash_ - step / FLASH_TIME, 0.0);
        life_->setBrightness(1 + FLASH_BRIGHTNESS * flash_);
        // Each update closes an eighth of the gap that is left: from 100 towards 20 the first step
        // gives 90. Such steps alone would never arrive, so the update in which the flash reaches
        // 0 uses a factor of 1 and lands on the true width.
        setLifeWidth(std::lerp(life_->size().width, trueLifeWidth(), flash_ > 0 ? SHRINK_PER_FRAME : 1));
    }
}

void BossView::setLifeWidth(double width) {
    life_->setSize(width, BOSS_LIFESCALE_SIZE);
}

double BossView::trueLifeWidth() const {
    // A goal met to a quarter leaves three quarters of the bar: 150 of a full width of 200.
    return nearest(fullWidth_ * (1 - kit_.play.goal().progress()));
}

} // namespace lumora
