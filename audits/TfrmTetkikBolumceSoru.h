#pragma once
#include "shell/KivraListeForm.h"

// "Bölüm Soruları": the questions of one department's set, read-only; a double click copies the row into
// the results and closes.
class TfrmTetkikBolumceSoru : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmTetkikBolumceSoru(QWidget* parent = nullptr);

    QString Bolum; // 33, input
    QString StandartMaddesi;
    QString StandartTanimi;
    QString Soru;
    QString SoruNotu;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
