#pragma once
#include "IcerikEditoru.h"
#include "documents/content/rules/EditorProtokolu.h"

class MetinEditoru;

// A rich-text document window: the word processor over DOKUMAN of the row, merge fields showing the
// row's values, links through the link picker, signatures placed in the placeholders of a step.
class MetinPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    MetinPenceresi(int formKodu, QWidget* parent = nullptr);
    MetinEditoru* editor() const { return editor_; }
    // "Köprü": the link picker in link mode; a pick becomes a link at the cursor.
    void kopru();

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    QHash<QString, QVariant> imzala(const QHash<QString, QVariant>& icerik, int surecNo,
                                    const QString& sicilNo) const override;
    void saltOkunurYap(bool salt) override;
    QString yaziciTuru() const override { return QStringLiteral("Metin Tip Dokuman"); }
    // Links are followed in these modes.
    virtual bool baglantiIzlenir() const = 0;
    virtual bool yazdirmaKapisiVar() const { return true; }

    MetinEditoru* editor_;

private:
    void alanSec();
};

// The rich-text editor of the workflow (second generation): modes 1 to 9.
class TEditForm1 : public MetinPenceresi
{
    Q_OBJECT
public:
    explicit TEditForm1(QWidget* parent = nullptr);

protected:
    bool baglantiIzlenir() const override { return GirisModu == 3; }
};

// The rich-text editor of the register lists (first generation): modes 11, 21, 22, 23, 41.
class TEditForm : public MetinPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10034;
    explicit TEditForm(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    bool baglantiIzlenir() const override { return true; }
    bool yazdirmaKapisiVar() const override { return false; }
    icerik::BaglantiHedefi baglantiHedefiBul(const QString& metin, const QString& format) const override
    {
        return icerik::metinIlkNesilBaglantiHedefi(metin, format);
    }
};
