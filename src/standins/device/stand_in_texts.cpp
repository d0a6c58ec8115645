#include "standins/device/stand_in_texts.hpp"

namespace lumora {
namespace {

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
    .noSuchPage = "This edition of the game has no such page.",
    .openInBrowser = "Please open this address in your browser:",
    .writeTo = "Please write to us at:",
};

constexpr StandInTexts RUSSIAN = {
    .ok = "OK",
    .cancel = "Отмена",
    .later = "Позже",
    .rate = "Оценить",
    .buy = "Купить",
    .testPurchase = "Тестовая покупка",
    .noMoneyCharged = "Это тестовый магазин.\nДеньги не списываются.",
    .testAdvert = "Тестовая реклама",
    .advertPlace = "Здесь была бы реклама.",
    .noSuchPage = "В этой версии игры такой страницы нет.",
    .openInBrowser = "Откройте этот адрес в браузере:",
    .writeTo = "Напишите нам по адресу:",
};

} // namespace

const StandInTexts& StandInTexts::in(std::string_view language) {
    return language == "ru" ? RUSSIAN : ENGLISH;
}

} // namespace lumora
