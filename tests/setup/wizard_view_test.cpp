#include <QtTest>
class WizardViewTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(WizardViewTest)
#include "wizard_view_test.moc"
