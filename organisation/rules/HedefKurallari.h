#pragma once
#include <QDate>
#include <QVariant>

#include <array>
#include <optional>

// Yearly goals: the achievement of a goal over a range of months.
namespace hedef
{
// The month values of a goal, January to December; an empty month is a null value.
using Aylar = std::array<QVariant, 12>;

struct AyAraligi {
    int ilk = 1;
    int son = 1;
};

// "Toplama" is 1, "Ortalama" 2; any other value has no kind (0).
int takipTuru(const QString& aylikTakip);

// The sum of the months first to last (an empty month counts as 0); kind 2 divides it by the number
// of months in the range. A range outside 1..12 or backwards, or a kind other than 1 and 2, has no value.
std::optional<double> GoalMonthRangeValue(const Aylar& aylar, int ilk, int son, int tur);

// The range the overview starts with: January to the month before today's, but at least January.
AyAraligi varsayilanAralik(const QDate& bugun);
} // namespace hedef
