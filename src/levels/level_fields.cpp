/*
 * Sets and lists the fields of a level's record by name, driven by one table that ties each name
 * to a member of LevelData and its limits. setField finds the row, lets the type of the member
 * pointer choose an overload of FieldReader::read, and works on a copy that replaces the record
 * only after isPlayable agrees. fieldsOf walks the same table the other way, with the valueOf
 * overloads turning members back into values.
 */
#include "levels/level_fields.hpp"

#include "platform/arithmetic.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace lumora {

namespace {

using Numbers = std::vector<double>;

/// Beyond any level's needs, and small enough that sums, and seconds in milliseconds, fit an int.
constexpr double LARGE = 1e6;
// A double holds every int exactly, so limits up to this one can be compared before the number
// becomes an int.
constexpr double LARGEST_INT = std::numeric_limits<int>::max();
constexpr double CELLS = 81;

// Both ends are included. For a list the range applies to each entry, not to the number of
// entries.
struct Range {
    double min;
    double max;
    /// A whole-number field refuses a fraction, unless it is one that is read by its whole part.
    bool cutsFraction = false;
};

constexpr Range ANY{-LARGE, LARGE};
constexpr Range COUNT{0, LARGE};
constexpr Range CHANCE{0, 1};

// Both ends are included. By default an empty list is refused; a row has to set min to 0 to let
// one through. Arrays ignore this and demand their own size.
struct Length {
    std::size_t min = 1;
    std::size_t max = std::numeric_limits<std::size_t>::max();
};

template <typename Type>
using Optional = std::optional<Type> LevelData::*;

using Member =
    std::variant<GameMode LevelData::*, int LevelData::*, bool LevelData::*, std::array<int, 3> LevelData::*,
                 Optional<int>, Optional<double>, Optional<ProgressCurve>, Optional<std::vector<int>>,
                 Optional<CountRange>, Optional<std::array<int, 8>>, Optional<LevelId>>;

struct Field {
    std::string_view name;
    Member member;
    Range range = ANY;
    /// Of a list whose type leaves it open.
    Length length;
};

// A field without a row here is unknown to setField and missing from fieldsOf, which also takes
// its order from this table. After the member come the range and then the length: colorsArray
// takes up to seven entries, each from 1 to 7. Flags have no use for either.
constexpr Field FIELDS[] = {
    {"gameMode", &LevelData::gameMode, {0, 10}},
    {"moveLimit", &LevelData::moveLimit},
    {"timeLimit", &LevelData::timeLimit},
    {"score", &LevelData::score, {0, LARGEST_INT / 2}},
    {"colors", &LevelData::colors},
    {"colorsArray", &LevelData::colorsArray, {1, 7}, {0, 7}},
    {"randomSeed", &LevelData::randomSeed, {-LARGEST_INT, LARGEST_INT, true}},
    {"balancerRatio", &LevelData::balancerRatio},
    {"balancerMultiplier", &LevelData::balancerMultiplier},
    {"balancerRatioFirstLaunch", &LevelData::balancerRatioFirstLaunch},
    {"shieldsDropRatio", &LevelData::shieldsDropRatio, CHANCE},
    {"shieldsDropTypes", &LevelData::shieldsDropTypes},
    {"bombsDropRatio", &LevelData::bombsDropRatio, CHANCE},
    {"blackBombsDropRatio", &LevelData::blackBombsDropRatio, CHANCE},
    {"timesDropRatio", &LevelData::timesDropRatio, CHANCE},
    {"tagsDropRatio", &LevelData::tagsDropRatio, CHANCE},
    {"dummyDropRatio", &LevelData::dummyDropRatio, CHANCE},
    {"fallingCount", &LevelData::fallingCount, ANY, {0, 3}},
    {"tagsCount", &LevelData::tagsCount, COUNT},
    {"colorTypesCount", &LevelData::colorTypesCount},
    {"bossLife", &LevelData::bossLife, COUNT},
    {"lavaUpgradeRatio", &LevelData::lavaUpgradeRatio, CHANCE},
    {"bombsEnabled", &LevelData::bombsEnabled, COUNT},
    {"bombsStartTime", &LevelData::bombsStartTime},
    {"bombsDropStartTime", &LevelData::bombsDropStartTime, COUNT},
    {"blackBombsEnabled", &LevelData::blackBombsEnabled, COUNT},
    {"bossType", &LevelData::bossType, COUNT},
    {"guardAttackMoves", &LevelData::guardAttackMoves, COUNT},
    {"guardAttackDistance", &LevelData::guardAttackDistance},
    {"guardAttackCount", &LevelData::guardAttackCount, {0, CELLS}},
    {"guardAttackTypes", &LevelData::guardAttackTypes, COUNT},
    {"guardCounterAttack", &LevelData::guardCounterAttack, COUNT},
    {"guardAttackBombCounter", &LevelData::guardAttackBombCounter, COUNT},
    {"episode", &LevelData::episode, {0, 5}},
    {"cutscene", &LevelData::cutscene, {0, 3}},
    {"cutsceneEnd", &LevelData::cutsceneEnd, {0, 3}},
    {"useBlockersA", &LevelData::useBlockersA},
    {"useBlockersB", &LevelData::useBlockersB},
    {"boostersStartCount", &LevelData::boostersStartCount, {0, LARGE, true}},
    {"boostersFieldCount", &LevelData::boostersFieldCount, {0, LARGE, true}},
    {"levelChestOpen", &LevelData::levelChestOpen, COUNT},
    {"aiBoosterVerticalK", &LevelData::aiBoosterVerticalK},
    {"aiBoosterHorizontalK", &LevelData::aiBoosterHorizontalK},
    {"aiBoosterFireballK", &LevelData::aiBoosterFireballK},
    {"aiBoosterDynamiteK", &LevelData::aiBoosterDynamiteK},
};

/// Reads a value into a member of any type. The member is left in no useful state when it is refused.
class FieldReader {
public:
    explicit FieldReader(const Field& field) : field_(field) {}

    // There is no conversion from numbers: 1 is not accepted for true.
    FieldResult read(const FieldValue& value, bool& flag) const {
        const auto* given = std::get_if<bool>(&value);
        flag = given != nullptr && *given;
        return given != nullptr ? FieldResult::Set : FieldResult::WrongType;
    }

    FieldResult read(const FieldValue& value, double& number) const {
        const auto* given = std::get_if<double>(&value);
        if (given == nullptr) {
            return FieldResult::WrongType;
        }
        number = *given;
        // The number is stored even when it is refused. NaN fails both comparisons and so counts
        // as out of range.
        return number >= field_.range.min && number <= field_.range.max ? FieldResult::Set
                                                                        : FieldResult::OutOfRange;
    }

    // Goes through the double overload, so the range is tested on the number before its fraction
    // is cut. For moveLimit 2.5 lies within the range but differs from its int, which makes it
    // WrongType; boostersStartCount sets cutsFraction and accepts it. A number out of range is
    // reported as such, with or without a fraction.
    FieldResult read(const FieldValue& value, int& whole) const {
        double number = 0;
        const FieldResult result = read(value, number);
        whole = toInt(number);
        const bool fits = whole == number || field_.range.cutsFraction;
        return result == FieldResult::Set && !fits ? FieldResult::WrongType : result;
    }

    FieldResult read(const FieldValue& value, LevelId& level) const {
        int number = 0;
        const FieldResult result = read(value, number);
        level = LevelId{number};
        return result;
    }

    FieldResult read(const FieldValue& value, GameMode& mode) const {
        // The table's range of 0 to 10 cannot leave out a number in the middle, and GameMode has
        // no value 8.
        constexpr int UNUSED_MODE = 8;
        int number = 0;
        const FieldResult result = read(value, number);
        mode = static_cast<GameMode>(number);
        return number == UNUSED_MODE ? FieldResult::OutOfRange : result;
    }

    template <std::size_t SIZE>
    FieldResult read(const FieldValue& value, std::array<int, SIZE>& list) const {
        return readList(value, list, {SIZE, SIZE});
    }

    FieldResult read(const FieldValue& value, std::vector<int>& list) const {
        return readList(value, list, field_.length);
    }

    FieldResult read(const FieldValue& value, ProgressCurve& curve) const {
        const auto* constant = std::get_if<double>(&value);
        // A bare number is wrapped into a list of one, so 0.5 and [0.5] give the same curve.
        return readList(constant != nullptr ? Numbers{*constant} : value, curve, field_.length);
    }

    template <typename Type>
    FieldResult read(const FieldValue& value, std::optional<Type>& member) const {
        // The optional holds a value from here on, even if the read then fails. A refused field
        // would look present if the caller kept the result.
        return read(value, member.emplace());
    }

private:
    template <typename List>
    FieldResult readList(const FieldValue& value, List& list, Length length) const {
        const auto* given = std::get_if<Numbers>(&value);
        if (given == nullptr) {
            return FieldResult::WrongType;
        }
        if (given->size() < length.min || given->size() > length.max) {
            return FieldResult::WrongLength;
        }
        // Only vectors can be resized. An array has passed the length check with exactly its own
        // size, so the loop below fits both.
        if constexpr (requires { list.resize(0); }) {
            list.resize(given->size());
        }
        FieldResult result = FieldResult::Set;
        // Stops at the first refused entry, whose result becomes that of the whole list.
        for (std::size_t index = 0; index < list.size() && result == FieldResult::Set; ++index) {
            result = read((*given)[index], list[index]);
        }
        return result;
    }

    const Field& field_;
};

/// The score bar is divided by the third threshold, and a repeated colour can make a cascade endless.
bool isPlayable(const LevelData& data, std::string_view changedField) {
    // Only the field just set is judged. A new record has a score of 0, 0, 0, and testing that
    // each time would refuse every field set before the score.
    if (changedField == "score") {
        return data.score.back() > 0;
    }
    if (changedField == "colorsArray") {
        // A set drops repeats: 1, 2, 2 shrinks from three entries to two and is refused. An empty
        // list passes.
        return std::set(data.colorsArray->begin(), data.colorsArray->end()).size() ==
               data.colorsArray->size();
    }
    return true;
}

std::optional<FieldValue> valueOf(bool flag) {
    // A flag has no absent state of its own, so false is treated as not set.
    return flag ? std::optional<FieldValue>(true) : std::nullopt;
}

std::optional<FieldValue> valueOf(const ProgressCurve& curve) {
    // Undoes the wrapping in FieldReader: a curve of one entry is given back as a bare number.
    return curve.size() == 1 ? FieldValue(curve.front()) : FieldValue(curve);
}

std::optional<FieldValue> valueOf(LevelId level) {
    return static_cast<double>(level.value());
}

// Unwraps an optional and starts again with its content, copies a list into doubles, and casts the
// rest, enums included. The overload for curves has to stand above: a curve is a std::vector, so
// argument-dependent lookup would not find a later one in this namespace, and a constant would
// come out as a list.
template <typename Type>
std::optional<FieldValue> valueOf(const Type& member) {
    if constexpr (requires { member.has_value(); }) {
        return member ? valueOf(*member) : std::nullopt;
    } else if constexpr (requires { member.begin(); }) {
        return Numbers(member.begin(), member.end());
    } else {
        return static_cast<double>(member);
    }
}

} // namespace

FieldResult setField(LevelData& data, std::string_view name, const FieldValue& value) {
    const auto* field = std::ranges::find(FIELDS, name, &Field::name);
    if (field == std::end(FIELDS)) {
        return FieldResult::UnknownField;
    }
    // All reading happens on this copy, because a refused value may leave its member half written.
    LevelData changed = data;
    const FieldResult result = std::visit(
        [&](auto member) { return FieldReader(*field).read(value, changed.*member); }, field->member);
    if (result != FieldResult::Set) {
        return result;
    }
    if (!isPlayable(changed, name)) {
        return FieldResult::OutOfRange;
    }
    data = std::move(changed);
    return FieldResult::Set;
}

// Members that are neither optional nor flags, such as gameMode, score and episode, are listed
// even when they still hold their defaults.
std::vector<NamedField> fieldsOf(const LevelData& data) {
    std::vector<NamedField> present;
    for (const Field& field : FIELDS) {
        if (auto value = std::visit([&](auto member) { return valueOf(data.*member); }, field.member)) {
            present.push_back({field.name, std::move(*value)});
        }
    }
    return present;
}

std::string_view describe(FieldResult result) {
    switch (result) {
    case FieldResult::Set: return "is set";
    case FieldResult::UnknownField: return "is unknown";
    case FieldResult::WrongType: return "has a value of the wrong type";
    case FieldResult::WrongLength: return "has a list of the wrong length";
    case FieldResult::OutOfRange: return "has a value out of range";
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace lumora
