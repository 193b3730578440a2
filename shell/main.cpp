#include "platform/Application.h"
#include "shell/Startup.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    return startUp(application);
}
