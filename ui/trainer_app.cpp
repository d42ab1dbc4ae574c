#include "trainer_app.h"

#include "random.h"
#include "resources.h"
#include "trainer_dialog.h"

namespace vocora {

CTrainerApp::CTrainerApp(int& argc, char** argv) : Application_(argc, argv)
{
    InitResources();
}

bool CTrainerApp::InitInstance()
{
    CTrainerDlg dialog(TrainerServices{Messages_, Sounds_, Files_, Programs_, DefaultRandom()});
    dialog.exec();
    return false;
}

}  // namespace vocora
