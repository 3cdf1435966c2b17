#pragma once
#include "shell/KivraForm.h"

class MetinEditoru;
class QLabel;
namespace kivra::diagram
{
class DiagramScene;
class DiagramView;
} // namespace kivra::diagram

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

// "Diagram": shows the block diagram of a document code, read-only; a code of no document is told and the
// viewer closes.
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
    kivra::diagram::DiagramScene* sema() const { return sema_; }
    kivra::diagram::DiagramView* gorunum() const { return gorunum_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QLabel* bilgi_;
    kivra::diagram::DiagramScene* sema_;
    kivra::diagram::DiagramView* gorunum_;
};
