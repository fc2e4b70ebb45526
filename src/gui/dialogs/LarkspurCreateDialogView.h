#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tavlo {

class LarkspurCreateDialog;

// "Create a Larkspur game channel": the channel's name, the tournament mode, the player counts
// and the topic. Each change goes to the dialog, and the spin boxes show the ranges and values
// it keeps from then on.
class LarkspurCreateDialogView : public QDialog {
    Q_OBJECT

public:
    explicit LarkspurCreateDialogView(LarkspurCreateDialog& dialog, QWidget* parent = nullptr);

    // True when the user pressed Create.
    bool run();

    QLineEdit* channelNameField() const { return channelName_; }
    QCheckBox* tournamentBox() const { return tournament_; }
    QSpinBox* maxPlayersBox() const { return maxPlayers_; }
    QSpinBox* sitePlayersBox() const { return sitePlayers_; }
    QLineEdit* topicBox() const { return topic_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void refresh();

    LarkspurCreateDialog& dialog_;
    QLineEdit* channelName_;
    QCheckBox* tournament_;
    QSpinBox* maxPlayers_;
    QSpinBox* sitePlayers_;
    QLineEdit* topic_;
    QPushButton* create_;
    QPushButton* cancel_;
};

}  // namespace tavlo
