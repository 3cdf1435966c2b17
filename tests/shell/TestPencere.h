#pragma once
#include "shell/KivraForm.h"

// Stands in for any window of the system in the dispatcher's tests.
class TestPencere : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int IslemKaynagi MEMBER IslemKaynagi)
public:
    explicit TestPencere(const QString& className) : KivraForm(0) { setObjectName(className); }
    int IslemKaynagi = 0;
};
