// The modal about window: pictures, version, web site, about text and usage notes.
#pragma once

#include <QDialog>

class LinkBrowser;
class QFrame;
class QLabel;
class StringListHolder;
class Translator;

class TdlgAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgAbout(QWidget *parent = nullptr);

    // Handed to both text browsers; built once per process.
    static const QStringList &knownAddresses();
    // Empty when the build has no web site, and the constructor then hides the link.
    static QString webSite();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadContent();
    bool isOnWebLink(const QPointF &globalPosition) const;
    // Sizes the texts, moves the lower widgets and sets the window height; called at the end of
    // loadContent.
    void fitToContent();

    QFrame *m_panel;
    QLabel *m_programIcon;
    QLabel *m_imgCombinations;
    QLabel *m_imgSeparator;
    QLabel *m_version;
    QLabel *m_webSite;
    LinkBrowser *m_info;
    LinkBrowser *m_note;
    StringListHolder *m_strList;
    Translator *m_siLang;
};
