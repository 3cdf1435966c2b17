#pragma once
#include "shell/KivraForm.h"

class MetinEditoru;
class QLabel;

// "Dokuman": shows the rich-text document of a code, read-only. A code of no document is told and the
// viewer closes.
class TfrmHyper : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanKodu MEMBER DokumanKodu)
public:
    static constexpr int FormKodu = 10011;
    explicit TfrmHyper(QWidget* parent = nullptr);

    QString DokumanKodu;
    kivra::db::DataSet* dtHyper;
    MetinEditoru* editor() const { return editor_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    MetinEditoru* editor_;
};

// "Diagram": shows the block diagram of a document code. Until the diagram engine is in the program, a
// found document says its format cannot be shown yet.
class TfrmDiagramLink : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanKodu MEMBER DokumanKodu)
public:
    static constexpr int FormKodu = 10010;
    explicit TfrmDiagramLink(QWidget* parent = nullptr);

    QString DokumanKodu;
    kivra::db::DataSet* dtHyper;
    QLabel* bilgi() const { return bilgi_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QLabel* bilgi_;
};
