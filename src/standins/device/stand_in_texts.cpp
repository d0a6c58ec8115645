/*
 * Holds one table of texts for each language and hands out a reference to one of them, which may
 * be kept, as StandInSkin does, because the tables last as long as the program.
 */
#include "standins/device/stand_in_texts.hpp"

namespace lumora {
namespace {

// The initializers have to follow the order of the struct's members, and a member left out would
// become a null pointer. Adjacent literals are joined as they stand, so a piece has to carry its
// own space before the next.
constexpr StandInTexts ENGLISH = {
    .ok = "OK",
    .cancel = "Cancel",
    .later = "Later",
    .rate = "Rate",
    .buy = "Buy",
    .testPurchase = "Test purchase",
    .noMoneyCharged = "This is a test store.\nNo money is charged.",
    .testAdvert = "Test advert",
    .advertPlace = "An advert would show here.",
    .noStorePage = "This edition of the game has no store page.",
    .privacy = "Privacy",
    .privacyNotice = "Lumora keeps your progress on this computer. If it is set up to use a server, it sends "
                     "that server your profile, progress, purchases, messages, play statistics and details "
                     "of this device.",
    .openInBrowser = "Please open this address in your browser:",
    .writeTo = "Please write to us at:",
    .testNetwork = "Test social network",
    .noInvitation = "This is a local test account, so no invitation is sent. Its friends are listed in the "
                    "game's data folder, in:",
};

// A member added to the struct needs its text here as well as in the English table.
constexpr StandInTexts RUSSIAN = {
    .ok = "ОК",
    .cancel = "Отмена",
    .later = "Позже",
    .rate = "Оценить",
    .buy = "Купить",
    .testPurchase = "Тестовая покупка",
    .noMoneyCharged = "Это тестовый магазин.\nДеньги не списываются.",
    .testAdvert = "Тестовая реклама",
    .advertPlace = "Здесь была бы реклама.",
    .noStorePage = "У этой версии игры нет страницы в магазине.",
    .privacy = "Ваши данные",
    .privacyNotice = "Лумора хранит ваш прогресс на этом компьютере. Если игра подключена к серверу, она "
                     "передаёт ему ваш профиль, прогресс, покупки, сообщения, статистику и сведения об "
                     "устройстве.",
    .openInBrowser = "Откройте этот адрес в браузере:",
    .writeTo = "Напишите нам по адресу:",
    .testNetwork = "Тестовая соцсеть",
    .noInvitation = "Это тестовый аккаунт, приглашения не отправляются. Список друзей лежит в папке с "
                    "данными игры, в файле:",
};

} // namespace

// The match is exact: "ru" gets Russian, while "ru-RU" or "RU" gets English.
const StandInTexts& StandInTexts::in(std::string_view language) {
    return language == "ru" ? RUSSIAN : ENGLISH;
}

} // namespace lumora
