#pragma once
#include "KivraForm.h"

// The about box: the product picture and links to the maker's web site and forum (settings).
class TfrmHakkinda : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmHakkinda(QWidget* parent = nullptr);

    QLabel* webBaglantisi() const { return web_; }
    QLabel* forumBaglantisi() const { return forum_; }
    QPushButton* tamamDugmesi() const { return tamam_; }

protected:
    void gosterilirken() override;

private:
    QLabel* web_;
    QLabel* forum_;
    QPushButton* tamam_;
};
