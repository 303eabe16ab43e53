#pragma once

#include <QStringView>
#include <QVariant>

// DAO data-type codes (DataTypeEnum) of the columns the viewer reads.
namespace DaoType {
inline constexpr int None = 0; // no declared type
inline constexpr int Boolean = 1;
inline constexpr int Byte = 2;
inline constexpr int Integer = 3;
inline constexpr int Long = 4;
inline constexpr int Currency = 5;
inline constexpr int Single = 6;
inline constexpr int Double = 7;
inline constexpr int Date = 8;
inline constexpr int Binary = 9;
inline constexpr int Text = 10;
inline constexpr int LongBinary = 11;
inline constexpr int Memo = 12;
inline constexpr int Guid = 15;

// The code for a column's declared type. Letter case and a size suffix such
// as "(255)" or "(10,2)" do not matter; a name outside the known table gets
// the code of its storage affinity. None when nothing is declared.
int fromDeclaredType(QStringView declaredType);

// The code for a value of a column that declares no type (an expression):
// integer Long, real Double, text Text, blob LongBinary; Null counts as Text.
int fromValue(const QVariant &value);

// Numbers of every kind: they rank, chart and sum; text, dates, yes/no and
// binary data do not.
bool isNumber(int code);
}
