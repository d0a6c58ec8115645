/*
 * Names the text ids as compile-time constants and joins prefixes to suffixes at run time. The
 * constants are views of string literals, so they stay valid for the whole run, while the id()
 * overloads return a new std::string that the caller owns. The number and product overloads reduce
 * their suffix to a simpler kind and pass it on, so the joining itself happens in one place. No
 * separator is added on the way: a prefix that needs an underscore carries it at its end. The
 * compiler cannot tell a prefix from a complete id, since both are string views.
 */
#pragma once

#include "core/product_id.hpp"

#include <array>
#include <string>
#include <string_view>

/// The ids of the texts in data/strings.xml. Some are prefixes, to be completed as their comment says.
namespace lumora::strings {

// The suffix is appended as it stands: "default_users_" and "3" give "default_users_3", but
// "buy_title" and "3" give "buy_title3". An empty suffix gives back the prefix alone. Keep the
// result in a std::string, because a string_view made from the returned temporary would dangle
// after the statement.
[[nodiscard]] inline std::string id(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix).append(suffix);
}

// The number is written in plain decimal without padding, so "level_score_comment" and 2 give
// "level_score_comment2", and a negative number keeps its minus sign. The temporary from
// std::to_string lives until the whole return expression is done, so the view of it stays valid
// while it is copied. A char suffix also lands here by promotion and is written as its character
// code.
[[nodiscard]] inline std::string id(std::string_view prefix, int suffix) {
    return id(prefix, std::to_string(suffix));
}

// Takes the id out of its wrapper here, so that callers can pass a product as it is and get the
// same text id as for its bare value: product 5 after "buy_title" gives "buy_title5".
[[nodiscard]] inline std::string id(std::string_view prefix, ProductId suffix) {
    return id(prefix, suffix.value());
}

// General
inline constexpr std::string_view APP_NAME = "app_name";
inline constexpr std::string_view LOADING = "loading";
inline constexpr std::string_view CUTSCENE_CONTINUE = "cutscene_continue";
inline constexpr std::string_view HEART_FULL = "heart_full";
inline constexpr std::string_view PRIVACY_POLICY = "privacy_policy_button_text";
inline constexpr std::string_view CONTACT_SUPPORT = "contact_support_button_text";
inline constexpr std::string_view ANY_PURCHASE_REMOVES_ADS = "any_purchase_removes_ads_text";
inline constexpr std::string_view TUTORIAL_FREE_BOOSTER = "tutorial_free_booster";
// The underscore belongs to the prefix, so avatar 3 gives "default_users_3"; a suffix that brought
// its own would double it.
inline constexpr std::string_view DEFAULT_USERS_PREF = "default_users_"; // + avatar number
inline constexpr std::string_view TUTORIAL_TOUCH_TO_CONTINUE = "tutorial_touch_to_continue";

// Level
inline constexpr std::string_view LEVEL_MOVES = "level_moves";
inline constexpr std::string_view LEVEL_SCORE = "level_score";
// It has no underscore at its end, so the number follows directly: comment 2 is
// "level_score_comment2". The shuffle comment below is a complete id and takes no number.
inline constexpr std::string_view LEVEL_SCORE_COMMENT = "level_score_comment"; // + comment number
inline constexpr std::string_view LEVEL_SHUFFLE_COMMENT = "level_shuffle_comment";

// Menu
inline constexpr std::string_view MENU_BUTTON_PLAY = "menu_button_play";
inline constexpr std::string_view MENU_BUTTON_LOGIN = "menu_button_login";
inline constexpr std::string_view MENU_BUTTON_LOGOUT = "menu_button_logout";
inline constexpr std::string_view MENU_BUTTON_TEST = "menu_button_test";

// Store
inline constexpr std::string_view DIALOG_STORE_TITLE = "store_title";
inline constexpr std::string_view DIALOG_STORE_TITLE_SPECIAL = "store_title_special";
inline constexpr std::string_view DIALOG_STORE_MOREOFFERS = "store_moreoffers";
// The five icon texts fill places 1 to 5 of DIALOG_STORE_ICONTEXTS in the order in which they
// stand here: popular is 1, best 2, sale 3, new 4 and special 5. Moving an entry in that array
// changes the text for a given `promoIcon`. The array has exactly six places, and operator[] does
// not check its index, so a value from outside 0 to 5 must be caught before the lookup.
inline constexpr std::string_view DIALOG_STORE_ICONTEXT_POPULAR = "store_info_popular";
inline constexpr std::string_view DIALOG_STORE_ICONTEXT_BEST = "store_info_best";
inline constexpr std::string_view DIALOG_STORE_ICONTEXT_SALE = "store_info_sale";
inline constexpr std::string_view DIALOG_STORE_ICONTEXT_NEW = "store_info_new";
inline constexpr std::string_view DIALOG_STORE_ICONTEXT_SPECIAL = "store_info_special";
/// By a product's `promoIcon`.
inline constexpr std::array<std::string_view, 6> DIALOG_STORE_ICONTEXTS{"",
                                                                        DIALOG_STORE_ICONTEXT_POPULAR,
                                                                        DIALOG_STORE_ICONTEXT_BEST,
                                                                        DIALOG_STORE_ICONTEXT_SALE,
                                                                        DIALOG_STORE_ICONTEXT_NEW,
                                                                        DIALOG_STORE_ICONTEXT_SPECIAL};

// Buying and errors
inline constexpr std::string_view BUY_TITLEPREFIX = "buy_title";                // + booster id
// Title and info take the same booster id, so each booster needs two texts: booster 4 reads
// "buy_title4" and "buy_info4".
inline constexpr std::string_view BUY_INFOPREFIX = "buy_info";                  // + booster id
// The header and the message below are a pair too, completed with the same result kind.
inline constexpr std::string_view BUY_COMPLETE_HEADER = "buycomplete_header";   // + result kind
inline constexpr std::string_view BUY_COMPLETE_MESSAGE = "buycomplete_message"; // + result kind
inline constexpr std::string_view ERROR_TITLEPREFIX = "error_title";            // + error id
inline constexpr std::string_view ERROR_INFOPREFIX = "error_info";              // + error id
// A complete id, although it starts like ERROR_TITLEPREFIX. It cannot clash with a numbered error,
// because a number never starts with an underscore: error 7 is "error_title7".
inline constexpr std::string_view FATAL_ERROR_TITLE = "error_title_browser";
inline constexpr std::string_view FATAL_ERROR_TEXT = "error_info_browser";

// Countdowns
inline constexpr std::string_view DIALOGS_LIMITEDSHORT_PLURAL = "limitedtime_short_plural";
// Three lengths, short, full and max, each come in a plain form and an hours form. The word
// "hours" sits in the middle of the id, before "_plural", so the second form cannot be had by
// passing the first one to id(), which can only append.
inline constexpr std::string_view DIALOGS_LIMITEDFULL_PLURAL = "limitedtime_full_plural";
inline constexpr std::string_view DIALOGS_LIMITEDMAX_PLURAL = "limitedtime_max_plural";
inline constexpr std::string_view DIALOGS_LIMITEDSHORT_HOURS_PLURAL = "limitedtime_shorthours_plural";
inline constexpr std::string_view DIALOGS_LIMITEDFULL_HOURS_PLURAL = "limitedtime_fullhours_plural";
inline constexpr std::string_view DIALOGS_LIMITEDMAX_HOURS_PLURAL = "limitedtime_maxhours_plural";

// Level start and end dialogs
inline constexpr std::string_view DIALOG_START_TITLE = "dialog_start_title";
inline constexpr std::string_view DIALOG_START_BONUSTITLE = "dialog_start_bonustitle";
inline constexpr std::string_view DIALOG_START_BONUSTEXT = "dialog_start_bonustext";
inline constexpr std::string_view DIALOG_TARGET = "dialog_target";
// This one takes two values, but id() appends only one suffix. The caller therefore has to supply
// the underscore between them: with type 2 and mode 1, the suffix "2_1" gives "dialog_task2_1".
inline constexpr std::string_view DIALOG_TASK = "dialog_task"; // + level type + "_" + game mode
// The value is built on "dialog_task", not on the "dialog_target" that the constant's name
// suggests. Type 2 gives "dialog_task_plural2", with the type after the word "plural".
inline constexpr std::string_view DIALOG_TARGET_PLURAL = "dialog_task_plural"; // + level type (plural)
inline constexpr std::string_view TASK_INFOPREFIX = "dialog_remained_task";    // + kind
// Not the id above with an ending: the kind comes last in both. Kind 3 gives
// "dialog_remained_task3" there and "dialog_remained_task_plural3" here, so appending "_plural" to
// a finished TASK_INFOPREFIX id would name a different text.
inline constexpr std::string_view DIALOG_REMAINED_PLURAL = "dialog_remained_task_plural"; // + kind (plural)
// Complete as it stands; unlike its two neighbours above, it takes no kind.
inline constexpr std::string_view TASK_INFO_NOCOMBINATIONS = "dialog_no_combinations";
inline constexpr std::string_view DIALOG_WIN_TITLE = "dialog_win_title";
inline constexpr std::string_view DIALOG_SCORE = "dialog_score";
inline constexpr std::string_view DIALOG_HIGHSCORE = "dialog_highscore";
inline constexpr std::string_view DIALOG_HIGHSCORE_ME = "dialog_highscore_me";
inline constexpr std::string_view DIALOG_LOSS_TITLE = "dialog_loss_title";
inline constexpr std::string_view DIALOG_LOSS_INFO = "dialog_loss_info";
inline constexpr std::string_view DIALOG_LOSS_YES = "dialog_loss_yes";
inline constexpr std::string_view DIALOG_LOSS_TEXT = "dialog_loss_text";
inline constexpr std::string_view DIALOG_LOSS_NO = "dialog_loss_no";
// The reason follows without a separator, so reason 1 gives "dialog_losswithbuy_title1".
inline constexpr std::string_view DIALOG_LOSSWITHBUY_TITLEPREFIX = "dialog_losswithbuy_title"; // + reason
inline constexpr std::string_view DIALOG_END_BONUSWIN = "dialog_end_bonuswin";
inline constexpr std::string_view DIALOG_END_BONUSLOSS = "dialog_end_bonusloss";
inline constexpr std::string_view DIALOG_END_BONUSWIN_TEXT = "dialog_end_bonuswin_text";
inline constexpr std::string_view DIALOG_RESTART = "dialog_restart";
// A text of its own beside DIALOG_RESTART. Its value is also what id(DIALOG_RESTART, 2) would
// give, so the two spellings name the same text.
inline constexpr std::string_view DIALOG_RESTART2 = "dialog_restart2";
inline constexpr std::string_view DIALOG_NEXT = "dialog_next";
inline constexpr std::string_view DIALOG_OK = "dialog_ok";
inline constexpr std::string_view DIALOG_BUTTON_PLAY_NEXT_BUY = "dialog_button_play_next_buy";
inline constexpr std::string_view DIALOG_BUTTON_PLAY_NEXT_CONTINUE = "dialog_button_play_next_continue";
inline constexpr std::string_view DIALOG_BUTTON_DEFEAT = "dialog_button_defeat";
inline constexpr std::string_view DIALOG_BUTTON_CONTINUE = "dialog_button_continue";

// Lives
inline constexpr std::string_view DIALOG_NOLIVES_TITLE = "dialog_nolives_title";
// The suffix may be the number 1 or the string "1", which both give "dialog_nolives_text1". The
// character '1' would not do: it converts to int and is written as its code, 49 in ASCII.
inline constexpr std::string_view DIALOG_NOLIVES_TEXTPREFIX = "dialog_nolives_text"; // + "1" or "2"
inline constexpr std::string_view DIALOG_NOLIVES_BUY = "dialog_nolives_buy";
inline constexpr std::string_view DIALOG_NOLIVES_ASKFB = "dialog_nolives_askfb";
inline constexpr std::string_view LOCALNOTIFICATION_LIVESTITLE = "localnotification_lives_title";
inline constexpr std::string_view LOCALNOTIFICATION_LIVESTEXT = "localnotification_lives_text";

// Options, help, connection
inline constexpr std::string_view DIALOG_OPTIONS = "dialog_options_title";
inline constexpr std::string_view DIALOG_HELP_TITLE = "dialog_help_title";
// The prefix brings its own underscore. The ids below it are complete, and several of their values
// differ in wording from the constants' names, so look a text up by its value.
inline constexpr std::string_view DIALOG_CONNECT_TITLE = "dialog_connect_title_"; // + title kind
inline constexpr std::string_view DIALOG_CONNECT_SUCCESS_TEXT = "dialog_connected_text";
inline constexpr std::string_view DIALOG_CONNECT_FB_DISCONNECT = "dialog_connecting_fb_logout_text";
inline constexpr std::string_view DIALOG_CONNECT_FB_FAILED_TEXT = "dialog_connecting_fb_failed_text";
inline constexpr std::string_view DIALOG_CONNECT_FAILED_TEXT = "dialog_connecting_internet_failed_text";
inline constexpr std::string_view DIALOG_FB_CONNECT_TITLE = "dialog_fb_connect_title";
inline constexpr std::string_view DIALOG_FB_CONNECT_TEXT = "dialog_fb_connect_text";

// Friends
inline constexpr std::string_view DIALOG_ASKMYFRIEND_TITLE_PREF =
    "dialog_ask_my_friend_title_"; // + title kind
// The title prefix above and this one take different words for the same request. AskMyFriendDialog
// completes a request to send moves as "dialog_ask_my_friend_title_sendhelp" but
// "dialog_ask_my_friend_info_sendmoves".
inline constexpr std::string_view DIALOG_ASKMYFRIEND_INFO_PREF =
    "dialog_ask_my_friend_info_"; // + request kind
inline constexpr std::string_view DIALOG_ASKMYFRIEND_BUTTON_PREF =
    "dialog_ask_my_friend_button_"; // + request kind
inline constexpr std::string_view DIALOG_ASKMYFRIEND_BUTTON_SELECT = "dialog_ask_my_friend_button_select";
// Equal to DIALOG_ASKMYFRIEND_BUTTON_PREF completed with "invite". The send button of the picker
// in invite mode and the button shown when nobody can be listed therefore share one text, and a
// change of wording reaches both.
inline constexpr std::string_view DIALOG_ASKMYFRIEND_BUTTON_INVITE = "dialog_ask_my_friend_button_invite";
inline constexpr std::string_view DIALOG_ASKMYFRIEND_NOFRIENDS = "dialog_ask_my_friend_nofriends";
inline constexpr std::string_view SOCIAL_INVITE_TITLE = "social_invite_title";
inline constexpr std::string_view SOCIAL_INVITE_TEXT = "social_invite_text";
inline constexpr std::string_view SOCIAL_HELPHEART_TITLE = "social_help_heart_title";
inline constexpr std::string_view SOCIAL_HELPHEART_TEXT = "social_help_heart_text";
inline constexpr std::string_view SOCIAL_SENDLIVES_TITLE = "social_send_lives_title";
inline constexpr std::string_view SOCIAL_SENDLIVES_TEXT = "social_send_lives_text";
inline constexpr std::string_view SOCIAL_SENDMOVES_TITLE = "social_send_moves_title";
inline constexpr std::string_view SOCIAL_SENDMOVES_TEXT = "social_send_moves_text";
inline constexpr std::string_view SOCIAL_HELP_WITH_BOSS_TITLE = "social_help_with_boss_title";
inline constexpr std::string_view SOCIAL_HELP_WITH_BOSS_TEXT = "social_help_with_boss_text";
inline constexpr std::string_view SOCIAL_SENDTHANKS_TITLE = "social_send_thanks_title";
inline constexpr std::string_view SOCIAL_SENDTHANKS_TEXT = "social_send_thanks_text";

// Messages
inline constexpr std::string_view DIALOG_MESSAGES = "dialog_messages";
inline constexpr std::string_view DIALOG_MESSAGES_CONNECT = "dialog_messages_connect";
inline constexpr std::string_view DIALOG_MESSAGES_EMPTY = "dialog_messages_empty";
inline constexpr std::string_view DIALOG_MESSAGES_ACCEPT = "dialog_messages_accept";
inline constexpr std::string_view DIALOG_MESSAGES_SEND = "dialog_messages_send";
// The six "gave" ids are written out in full because the user number stands in the middle, between
// "user" and the single or multi ending, where id() cannot put it.
inline constexpr std::string_view DIALOG_MESSAGES_GAVE_USER0_SINGLE = "dialog_messages_gave_user0_single";
inline constexpr std::string_view DIALOG_MESSAGES_GAVE_USER1_SINGLE = "dialog_messages_gave_user1_single";
inline constexpr std::string_view DIALOG_MESSAGES_GAVE_USER2_SINGLE = "dialog_messages_gave_user2_single";
inline constexpr std::string_view DIALOG_MESSAGES_GAVE_USER0_MULTI = "dialog_messages_gave_user0_multi";
inline constexpr std::string_view DIALOG_MESSAGES_GAVE_USER1_MULTI = "dialog_messages_gave_user1_multi";
inline constexpr std::string_view DIALOG_MESSAGES_GAVE_USER2_MULTI = "dialog_messages_gave_user2_multi";
inline constexpr std::string_view DIALOG_MESSAGES_ASK_HELP_SINGLE = "dialog_messages_ask_for_help_single";
inline constexpr std::string_view DIALOG_MESSAGES_ASK_HELP_MULTI = "dialog_messages_ask_for_help_multi";

// Daily tasks
inline constexpr std::string_view DIALOG_DAYTASKS_TITLE = "dialog_daytitle_title";
inline constexpr std::string_view DIALOG_DAYTASKS_INFO = "dialog_daytitle_info";
inline constexpr std::string_view DIALOG_DAYTASKS_PLURAL = "dialog_daytask_plural"; // (plural)
inline constexpr std::string_view DIALOG_DAYTASKS_NOTASKS = "dialog_daydialog_notasks";
inline constexpr std::string_view DAYTASKS_COLOR_PREF =
    "dialog_color_crystals_";                                                   // + task type (a gem colour)
// The caller subtracts the 7; id() does not. Type 7 gives "dialog_type_booster_0" and type 9 gives
// "dialog_type_booster_2". A type below 7 would end in a minus sign and a number, as in
// "dialog_type_booster_-1".
inline constexpr std::string_view DAYTASKS_BOOST_PREF = "dialog_type_booster_"; // + (task type - 7)
// Shares its task id with DAYTASKS_INFO below: task 12 gives "progress_daytask_12" and
// "dialog_daytask_12".
inline constexpr std::string_view DAYTASKS_PROGRESS_PREF = "progress_daytask_"; // + task id
inline constexpr std::string_view DAYTASKS_INFO = "dialog_daytask_";            // + task id
inline constexpr std::string_view DAYTASKS_WIN_TITLE = "dialog_daytaskwin_title";
inline constexpr std::string_view DAYTASKS_WIN_TEXT = "dialog_daytaskwin_text";

// Other dialogs
inline constexpr std::string_view DIALOG_COMINGSOON_TITLE = "dialog_comingsoon_title";
inline constexpr std::string_view DIALOG_COMINGSOON_TEXT = "dialog_comingsoon_text";
inline constexpr std::string_view DIALOG_COMINGSOON_DESC = "dialog_comingsoon_desc";
inline constexpr std::string_view DIALOG_COMINGSOON_BUTTON = "dialog_comingsoon_button";
inline constexpr std::string_view DIALOG_NOADS_TITLE = "dialog_noads_title";
inline constexpr std::string_view DIALOG_NOADS_TEXT = "dialog_noads_text";
inline constexpr std::string_view DIALOG_NOADS_ICON = "dialog_noads_icon";
inline constexpr std::string_view DIALOG_WELCOMECAVE_TITLE = "dialog_welcomecave_title";
inline constexpr std::string_view DIALOG_WELCOMECAVE_TEXT = "dialog_welcomecave_text";
inline constexpr std::string_view DIALOG_WELCOMECAVE_DESC = "dialog_welcomecave_desc";
inline constexpr std::string_view DIALOG_WELCOME_TITLE = "dialog_welcome_title";
inline constexpr std::string_view DIALOG_WELCOME_HINT = "dialog_welcome_hint";
// The first text has no number in its id, while the next two end in 1 and 2. Building the id from
// an index would give "dialog_welcome_text0" for the first, which is a different id, so go through
// DIALOG_WELCOME_TEXTS instead.
inline constexpr std::string_view DIALOG_WELCOME_TEXT0 = "dialog_welcome_text";
inline constexpr std::string_view DIALOG_WELCOME_TEXT1 = "dialog_welcome_text1";
inline constexpr std::string_view DIALOG_WELCOME_TEXT2 = "dialog_welcome_text2";
inline constexpr std::string_view DIALOG_WELCOME_BUTTON = "dialog_welcome_button";
inline constexpr std::string_view FREE_BONUS_TITLE = "dialog_free_bonus_title";
inline constexpr std::string_view FREE_BONUS_BUTTON = "dialog_free_bonus_button";
inline constexpr std::string_view SPECIAL_OFFER_TITLE = "dialog_special_offer_title";
inline constexpr std::string_view SALE_PROMOTIONS_TITLE = "dialog_sale_promotions_title";
inline constexpr std::string_view SALE_PROMOTIONS_BUTTON_BUY = "dialog_sale_promotions_buttonbuy";
inline constexpr std::string_view SALE_PROMOTIONS_BUTTON_NO = "dialog_sale_promotions_buttonno";
inline constexpr std::string_view SALE_PROMOTIONS_INFO = "dialog_sale_promotions_info";
inline constexpr std::string_view SALE_PROMOTIONS_HEADER_REGULAR = "dialog_sale_promotions_header_regular";
inline constexpr std::string_view SALE_PROMOTIONS_HEADER_TODAY = "dialog_sale_promotions_header_today";
inline constexpr std::string_view SALE_PROMOTIONS_SAVE = "dialog_sale_promotions_save";
// The position is the text's index, 0 to 2. The element type and the length are deduced from the
// list, so adding a constant here makes the array longer and code that uses its size() follows.
inline constexpr std::array DIALOG_WELCOME_TEXTS{DIALOG_WELCOME_TEXT0, DIALOG_WELCOME_TEXT1,
                                                 DIALOG_WELCOME_TEXT2};

} // namespace lumora::strings
