#pragma once

#include "core/product_id.hpp"
#include "display/geometry.hpp"

#include <array>
#include <string>
#include <string_view>

/// The names of pictures. Beside a name, `...RECT` is the centre that stretches in a nine-slice, `...DISP` is
/// the pivot, and `...DISPTL` and `...DISPBR` are the widths of a frame's border at the top left and the
/// bottom right. A `...PREFIX` is completed by whoever uses it.
namespace lumora::assets {

// What stands in for a picture that is not loaded.
inline constexpr std::string_view GEM_FALLBACK = "gem_default";
inline constexpr std::string_view UI_FALLBACK = "dialogs_buttons_back";

// Digits drawn as pictures: on bombs, in floating scores, and on counters and badges.
inline constexpr std::string_view UI_FONTIMAGE0_PREFIX = "font_0_";
inline constexpr std::string_view UI_FONTIMAGE1_PREFIX = "font_1_";
inline constexpr std::string_view FONT2_TEXTURES_PREFIX = "font_2_";

// The corners of the tutorial's cut-out.
inline constexpr std::string_view TUTORIAL_ANGLE_IN = "angle_in_64";
inline constexpr std::string_view TUTORIAL_ANGLE_OUT = "angle_out_64";
inline constexpr int TUTORIAL_ANGLE_SIZE = 64;
inline constexpr std::string_view TUTORIAL_CREST_LIGHT = "tutorial_crest_light";

// The board and the level screen.
inline constexpr std::string_view GEMS_PREFIX = "gem_";
inline constexpr std::string_view BLOCKERS_PREFIX = "block_";
inline constexpr std::string_view OVER_PREFIX = "over_";
inline constexpr std::string_view BOSSLIVE = "boss_live";
inline constexpr Rect BOSSLIVE_RECT{10, 10, 8, 8};
inline constexpr std::string_view BOSSLIVEBACK = "boss_live_back";
inline constexpr Rect BOSSLIVEBACK_RECT{14, 14, 16, 16};
inline constexpr std::string_view FIELD_FALL_ICON = "fall_icon";
inline constexpr std::string_view FIELD_ARROW_ICON = "arrow_icon";
inline constexpr std::string_view FIELD_STOP_ICON = "stop_icon";
inline constexpr std::string_view FIELD_SELECTOR = "selector";
inline constexpr std::string_view FIELD_CROSSCHAIR = "crosschair";
inline constexpr std::string_view FIELD_STOP = "stop";
inline constexpr std::string_view FIELD_GRAVITY = "gravity";
/// Lies in each hole that the board closes round, under its frame.
inline constexpr std::string_view FIELD_HOLE = "field_hole";
inline constexpr std::string_view FIELD_ANGLE_OUT = "angle_out_32";
inline constexpr std::string_view FIELD_ANGLE_IN = "angle_in_32";
inline constexpr std::string_view FIELD_BORDER = "border_32";
/// Completes each of the three to the gold that lies on it, untinted.
inline constexpr std::string_view FIELD_TRIM_SUFFIX = "_trim";
inline constexpr int FIELD_BORDER_SIZE = 32;
inline constexpr std::string_view FIELD_GLOW = "fx_glow";
inline constexpr std::string_view FIELD_LAVA_FX = "fx_lava";
inline constexpr std::string_view LEVEL_BACK_PREFIX = "level_back";
inline constexpr std::string_view LEVEL_HEADER_CENTER = "level_header_center";
inline constexpr std::string_view LEVEL_MODE_ICON_PREFIX = "level_mode_icon";
inline constexpr std::string_view LEVEL_STAR = "level_star";
inline constexpr std::string_view LEVEL_STAR_EMPTY = "level_star_empty";
inline constexpr std::string_view LEVEL_ARROW_ICON = "level_arrow_icon";
inline constexpr std::string_view LEVEL_CLOCK_ICON = "level_clock_icon";
inline constexpr std::string_view LEVEL_HEADER_BACK = "level_header_back";
inline constexpr Rect LEVEL_HEADER_BACKRECT{4, 4, 8, 182};
inline constexpr Point LEVEL_HEADER_BACKDISP{0, 0};
inline constexpr std::string_view LEVEL_LINE_EMPTY = "level_line_empty";
inline constexpr Rect LEVEL_LINE_EMPTYRECT{28, 28, 8, 28};
inline constexpr Point LEVEL_LINE_EMPTYDISP{3, 3};
inline constexpr std::string_view LEVEL_LINE_FULL = "level_line_full";
inline constexpr Rect LEVEL_LINE_FULLRECT{30, 38, 24, 8};
inline constexpr Point LEVEL_LINE_FULLDISP{3, 3};
inline constexpr std::string_view LEVEL_LINE_LEFT = "level_header_line_left";
inline constexpr Rect LEVEL_LINE_LEFTRECT{26, 26, 12, 32};
inline constexpr Point LEVEL_LINE_LEFTDISP{3, 3};
inline constexpr std::string_view LEVEL_LINE_RIGHT = "level_header_line_right";
inline constexpr Rect LEVEL_LINE_RIGHTRECT{28, 28, 10, 76};
inline constexpr Point LEVEL_LINE_RIGHTDISP{3, 3};

// The title screen, the options, the maps and their widgets.
inline constexpr std::string_view MENU_BUTTON_PLAY = "button";
inline constexpr Rect MENU_BUTTON_PLAYRECT{159, 122, 22, 38};
/// A tint would dull a button's shine, so the shine is a picture of its own, laid over it untinted.
inline constexpr std::string_view BUTTON_GLOSS = "button_gloss";
inline constexpr std::string_view BUTTON_CIRCLE_GLOSS = "button_circle_gloss";
inline constexpr std::string_view MENU_LOGO = "menu_logo";
inline constexpr std::string_view MENU_BACK = "menu_back";
inline constexpr std::string_view MENU_BUTTON_CONNECT_ICON = "icon_connect";
inline constexpr std::string_view OPTIONS_BACK = "options_back";
inline constexpr Rect OPTIONS_BACKRECT{167, 151, 8, 8};
inline constexpr std::string_view OPTIONS_BUTTON_BACK = "button_circle";
inline constexpr std::string_view DIALOG_BUTTON_BACK = "button_circle";
inline constexpr std::string_view OPTIONS_BUTTON_GEARICON = "options_gear";
inline constexpr std::string_view OPTIONS_BUTTON_PAUSEICON = "options_pause";
inline constexpr std::string_view OPTIONS_BUTTON_MUSICONICON = "options_music_on";
inline constexpr std::string_view OPTIONS_BUTTON_MUSICOFFICON = "options_music_off";
inline constexpr std::string_view OPTIONS_BUTTON_SOUNDONICON = "options_sound_on";
inline constexpr std::string_view OPTIONS_BUTTON_SOUNDOFFICON = "options_sound_off";
inline constexpr std::string_view OPTIONS_BUTTON_HELPICON = "options_info";
inline constexpr std::string_view OPTIONS_BUTTON_EXITICON = "options_exit";
inline constexpr std::string_view MAP_BUTTON_LEVEL_SIMPLE = "map_point_simple";
inline constexpr std::string_view MAP_BUTTON_LEVEL_SHADOW = "map_point_shadow";
inline constexpr std::string_view MAP_BUTTON_LEVEL_STAR = "map_point_star";
inline constexpr std::string_view MAP_BACK_PREFIX = "map_back";
inline constexpr std::string_view MAP_BONUSBACK_PREFIX = "map_bonus_back";
inline constexpr std::string_view MAP_WIDGET_BACK = "map_widget_back";
inline constexpr std::string_view MAP_WIDGET_BACKRED = "map_widget_back_red";
inline constexpr Rect MAP_WIDGET_BACKRECT{67, 67, 12, 12};
inline constexpr std::string_view MAP_WIDGET_HEART = "map_widget_heart";
inline constexpr std::string_view MAP_WIDGET_GOLD = "map_widget_gold";
inline constexpr std::string_view MAP_WIDGET_GOLDPLUS = "map_widget_goldplus";
inline constexpr std::string_view MAP_WIDGET_SALE_PROMO = "sale_icon";
inline constexpr std::string_view MAP_WIDGET_FREE_BONUS = "free_icon";
inline constexpr std::string_view MAP_WIDGET_SPECIAL_OFFERS = "special_offer_icon";
inline constexpr std::string_view CAVE_INT = "cave_icon";
inline constexpr std::string_view ISLAND_INT = "island_icon";
inline constexpr std::string_view DAYTASKS_INT_ICON = "map_widget_task";
inline constexpr std::string_view MESSAGE_INT_ICON = "map_widget_messages";
inline constexpr std::string_view CUTSCENE_TEXTURES_PREFIX = "cutscene";

// Dialogs and boosters.
inline constexpr std::string_view DIALOG_BACK = "dialogs_window_back";
inline constexpr Rect DIALOG_BACKRECT{240, 219, 16, 6};
inline constexpr Rect DIALOG_BACK_HEADER_RECT{240, 8, 16, 140};
inline constexpr Rect DIALOG_BACK_HEADER_SUBRECT{6, 10, 4, 112};
inline constexpr std::string_view DIALOG_CLOSE_ICON = "dialogs_close";
inline constexpr std::string_view DIALOG_ARROW_ICON = "dialogs_arrow";
inline constexpr std::string_view DIALOG_STAR_ICON = "dialogs_star";
inline constexpr std::string_view DIALOG_STARBACK_ICON = "dialogs_star_empty";
inline constexpr std::string_view DIALOG_RECORDS = "dialog_window_records";
inline constexpr Rect DIALOG_RECORDSRECT{93, 129, 10, 34};
inline constexpr std::string_view DIALOG_RECORDS_BUTBACK = "dialog_window_records_butback";
inline constexpr Rect DIALOG_RECORDS_BUTBACKRECT{190, 85, 6, 4};
// The ends of the records' field, fading towards its middle; drawn as tall as the field, over it.
inline constexpr std::string_view DIALOG_RECORDS_FADE_LEFT = "dialog_window_records_fade_left";
inline constexpr std::string_view DIALOG_RECORDS_FADE_RIGHT = "dialog_window_records_fade_right";
inline constexpr Rect DIALOG_RECORDS_FADERECT{80, 129, 24, 34};
inline constexpr std::string_view DIALOG_PRODUCTLINE_BACK = "dialog_store_icon";
inline constexpr Rect DIALOG_PRODUCTLINE_BACKRECT{160, 8, 4, 100};
inline constexpr Point DIALOG_PRODUCTLINE_DISPTL{8, 8};
inline constexpr Point DIALOG_PRODUCTLINE_DISPBR{8, 8};
/// A coin shop's ribbon, a sash whose ends are cut along the top and bottom edges of its row's card; as large
/// as a ribbon's plate.
inline constexpr std::string_view DIALOG_STORE_SASH = "dialog_store_sash";
inline constexpr Rect DIALOG_STORE_SASHRECT{199, 8, 4, 100};
/// A coin shop's row: its card is the picture's height less a margin above and below, and begins a little
/// into the picture, for the seal of the row's heap stands out of its left end.
inline constexpr std::string_view DIALOG_STORE_ROW = "dialog_store_row";
inline constexpr Rect DIALOG_STORE_ROWRECT{210, 100, 4, 40};
inline constexpr double DIALOG_STORE_ROW_MARGIN = 14;
inline constexpr Point DIALOG_STORE_ROW_DISPTL{110, 0};
inline constexpr Point DIALOG_STORE_ROW_DISPBR{5, 0};
inline constexpr std::string_view DIALOG_SCROLL_BACK = "scroll_back";
inline constexpr Rect DIALOG_SCROLL_BACKRECT{39, 69, 6, 6};
inline constexpr Point DIALOG_SCROLL_DISPTL{2, 32};
inline constexpr Point DIALOG_SCROLL_DISPBR{6, 42};
inline constexpr std::string_view DIALOG_MISSION = "dialog_window_mission";
inline constexpr std::string_view DIALOG_MISSION_SIDE = "dialog_window_mission_side";
inline constexpr Rect DIALOG_MISSION_RECT{52, 87, 16, 4};
inline constexpr std::string_view DIALOG_PRODUCTS_BACK = "products_back";
inline constexpr Rect DIALOG_PRODUCTS_BACK_RECT{297, 221, 4, 4};
inline constexpr Point DIALOG_PRODUCTS_BACK_DISPTL{9, 4};
inline constexpr Point DIALOG_PRODUCTS_BACK_DISPBR{13, 19};
/// In the special-offers dialog.
inline constexpr Point DIALOG_PRODUCTS_BACK_DISPTL2{80, 4};
inline constexpr Point DIALOG_PRODUCTS_BACK_DISPBR2{83, 19};
inline constexpr std::string_view DIALOG_PRODUCTS_AMOUNT = "product_amount";
/// In the plate's place, for an amount that is not known yet.
inline constexpr std::string_view DIALOG_PRODUCTS_AMOUNT_MYSTERY = "product_amount_mystery";
inline constexpr Rect DIALOG_PRODUCTS_AMOUNTRECT{86, 77, 16, 4};
inline constexpr std::string_view DIALOG_TEXTINFO_PREFIX = "dialog_text_border_";
inline constexpr std::string_view DIALOG_TEXTINFO_BLUE = "blue";
inline constexpr std::string_view DIALOG_TEXTINFO_GREEN = "green";
inline constexpr std::string_view DIALOG_TEXTINFO_RED = "red";
inline constexpr std::array DIALOG_TEXTINFO_COLORS{DIALOG_TEXTINFO_BLUE, DIALOG_TEXTINFO_GREEN,
                                                   DIALOG_TEXTINFO_RED};
inline constexpr Rect DIALOG_TEXTINFO_RECT{50, 40, 4, 4};
inline constexpr Point DIALOG_TEXTINFO_DISPTL{9, 3};
inline constexpr Point DIALOG_TEXTINFO_DISPBR{13, 19};
inline constexpr std::string_view DIALOG_SIGN_SUCCESS = "dialogs_sign_success";
inline constexpr std::string_view DIALOG_SIGN_FAILED = "dialogs_sign_failed";
/// By the kind of an info box; the first has no sign.
inline constexpr std::array<std::string_view, 3> DIALOG_SIGNS{"", DIALOG_SIGN_SUCCESS, DIALOG_SIGN_FAILED};
inline constexpr std::string_view DIALOGS_SIGN_SUCCESSBLUE = "dialogs_sign_successblue";
inline constexpr std::string_view DIALOG_CONNECT = "dialogs_internet";
inline constexpr std::string_view DIALOG_CONNECT_ANIM = "dialogs_internet_anim";
inline constexpr std::string_view DIALOG_CONNECT_INTERNET_FAILED = "dialogs_internet_failed";
inline constexpr std::string_view DIALOG_SAVE_TROUBLE = "dialogs_save_trouble";
inline constexpr std::string_view DIALOG_CONNECT_SUCCESS = "dialogs_connect_success";
inline constexpr std::string_view DIALOG_CONNECT_ARROW = "dialogs_connect_arrows";
inline constexpr std::string_view DIALOG_CONNECT_FAILED = "dialogs_connect_failed";
inline constexpr std::string_view DIALOG_MESSAGES_ICONBACK = "message_icon_back";
inline constexpr std::string_view DIALOG_MESSAGES_ICONLIVES = "message_icon_lives";
inline constexpr std::string_view DIALOG_MESSAGES_ICONMOVES = "message_icon_moves";
inline constexpr std::string_view DIALOG_MESSAGES_ICONBOSS = "message_icon_boss";
inline constexpr std::string_view DIALOGS_DAYTASK_PROGRESS = "daytask_progress";
inline constexpr Rect DIALOGS_DAYTASK_PROGRESS_RECT{33, 20, 5, 4};
inline constexpr std::string_view DAYTASKS_BACK = "dialog_daytask_back";
inline constexpr Rect DAYTASKS_BACKRECT{67, 57, 6, 6};
inline constexpr std::string_view SELECT_BACK = "select_back";
inline constexpr std::string_view SELECT_BACK_SMALL = "select_back_blue_small";
inline constexpr Rect SELECT_BACK_BACKRECT{40, 44, 16, 16};
inline constexpr Point SELECT_BACK_DISPTL{4, 8};
inline constexpr Point SELECT_BACK_DISPBR{8, 12};
inline constexpr std::string_view DIALOG_HEART = "dialog_heart";
inline constexpr std::string_view DIALOG_HEART_COLORED_ADD = "heart_add_r125";
inline constexpr std::string_view VLINE = "vline8";
inline constexpr std::string_view HLINE = "hline8";
inline constexpr std::string_view DISCOUNT_BACK = "discount_label";
inline constexpr std::string_view DIALOG_STAR_HEROES_ANIM = "AnimHero";
inline constexpr std::string_view DIALOG_WIN_HEROES_ANIM = "AnimHeroWin";
inline constexpr std::string_view DIALOG_LOSS_HEROES_ANIM = "AnimHeroLoss";
inline constexpr std::string_view BOOSTER_BUTTON = "button_boost";
/// Over a booster slot that later levels open.
inline constexpr std::string_view BOOSTER_SLOT_LOCKED = "booster_slot_locked";
inline constexpr std::string_view BOOSTERS_PLUS = "booster_field_plus";
inline constexpr std::string_view BOOSTERS_BACK_COUNT = "booster_field_back_plus";
inline constexpr std::string_view BOOSTERS_YES_PUSH = "dialogs_sign_success";
inline constexpr std::string_view BOOSTERS_BACK_FREE = "booster_field_back_free";
inline constexpr Rect BOOSTERS_BACK_FREE_RECT{46, 40, 7, 6};
inline constexpr Point BOOSTERS_BACK_FREE_DISPTL{11, 5};
inline constexpr Point BOOSTERS_BACK_FREE_DISPBR{16, 21};

inline constexpr std::string_view BOOSTER_ICONPREFIX = "booster_";
/// What completes the prefix, by booster or product id.
inline constexpr std::array<std::string_view, 24> BOOSTER_ID_ARRAY{
    "0",  "0",  "2", "3", "4",  "5",  "6",      "7",      "8",      "9",      "10",     "11",
    "12", "13", "0", "0", "14", "15", "gold_0", "gold_1", "gold_2", "gold_3", "gold_4", "gold_5"};

/// The icon of a booster or a product; an unknown id gets the coin.
[[nodiscard]] inline std::string boosterIcon(ProductId product) {
    const int id = product.value();
    const bool known = id >= 0 && id < std::ssize(BOOSTER_ID_ARRAY);
    return std::string(BOOSTER_ICONPREFIX).append(BOOSTER_ID_ARRAY[known ? id : PRODUCT_COIN.value()]);
}

} // namespace lumora::assets
