#pragma once
#include "CadPenceresi.h"

// The technical drawing of a document: the file stays where it is and the row keeps its path. Opening a
// drawing stores the path at once; closing hands the row to the step dialog of the mode.
class TfrmCadDokuman1 : public CadPenceresi
{
    Q_OBJECT
public:
    explicit TfrmCadDokuman1(QWidget* parent = nullptr);
    bool dosyaAc(const QString& yol) override;

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override { return {}; }
    void saltOkunurYap(bool salt) override;
    bool yazdirmaKapisi() override { return yazdirmaIzni(); }
};
