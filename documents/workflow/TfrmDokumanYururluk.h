#pragma once
#include "shell/KivraForm.h"

#include "documents/workflow/rules/EditorDevri.h"
#include "documents/workflow/rules/SurecMotoru.h"

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;

// "Dokuman Yürürlük Süreci": the person of the pending step forwards, returns, holds or cancels the
// document an editor hands over. The action, the content the editor holds and the step log are written
// together by the step engine; "İptal" (and Esc) leave everything as it was.
class TfrmDokumanYururluk : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanYururluk(QWidget* parent = nullptr);

    int DokumanFormati = 0;
    // The chosen action: 0 forward, 1 return, 2 hold, 3 cancel.
    QButtonGroup* R = nullptr;

    // The hand-over of the editor the dialog acts for; shown modally, returns the outcome.
    dokuman::DevirSonucu devral(const dokuman::EditorDevri& devri);

    QPlainTextEdit* aciklama() const { return memo_; }
    QPushButton* tamamDugmesi() const;
    QPushButton* iptalDugmesi() const { return iptal_; }

public slots:
    void reject() override;

protected:
    // The revision twin of the dialog shares its layout and its road through the step engine.
    TfrmDokumanYururluk(const QString& baslik, QWidget* parent);
    // Fills in what this dialog adds to the engine's request; false leaves the dialog as it is.
    virtual bool talepHazirla(dokuman::SurecIslemTalebi& talep);
    const dokuman::EditorDevri* devri() const { return devri_; }
    // The "Tamam" buttons by format code (0 to 7).
    const QList<QPushButton*>& tamamDugmeleri() const { return tamamlar_; }
    void gosterilirken() override;

private:
    void tamam();
    QPlainTextEdit* memo_;
    QList<QPushButton*> tamamlar_;
    QPushButton* iptal_;
    const dokuman::EditorDevri* devri_ = nullptr;
    dokuman::DevirSonucu sonuc_;
};

// Installs the validity step dialog as the editors' step dialog.
void gecerlilikAdimlariniKur();
