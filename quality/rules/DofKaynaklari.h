#pragma once
#include <QString>

// The records that open a corrective action for themselves: each entry mode names the action's column
// that holds the source record's id, the source text written into KAYNAK, whether the window shows the
// reduced navigator and, for some, the procedure that finds the action of a source.
namespace dof
{

struct Kaynak {
    int mod = 0;
    const char* kolon = nullptr;  // the action's column holding the source id
    const char* metin = nullptr;  // KAYNAK of a new action; nullptr: the caller's text
    bool azaltilmis = false;      // reduced navigator
    const char* bulucu = nullptr; // finder procedure (input IDX), or nullptr
    const char* bulucuCikti = nullptr;
};

// The source of an entry mode, or nullptr for modes 1 and 2 and unknown modes.
const Kaynak* kaynak(int girisModu);

} // namespace dof
