#include "platform/Application.h"
#include "shell/DatePick.h"
#include "shell/Invocation.h"
#include "shell/Startup.h"

#include <iostream>
#include <variant>

namespace {
constexpr int usageExitCode = 2;
constexpr char applicationId[] = "org.dorvex.Dorvex";
constexpr char iconResource[] = ":/icons/org.dorvex.Dorvex.png";
} // namespace

int main(int argc, char** argv)
{
    const auto read = Invocation::read(argc, argv);
    if (const auto* error = std::get_if<std::string>(&read)) {
        std::cerr << "dorvex: " << *error << " Try 'dorvex --help'.\n";
        return usageExitCode;
    }
    const Invocation& invocation = std::get<Invocation>(read);
    switch (invocation.mode) {
    case Invocation::Mode::help:
        std::cout << Invocation::usage();
        return 0;
    case Invocation::Mode::version:
        std::cout << Invocation::version();
        return 0;
    default:
        break;
    }
    if (const std::string problem = Application::displayProblem(argc, argv); !problem.empty()) {
        std::cerr << "dorvex: " << problem << ".\n";
        return usageExitCode;
    }

    Application application(argc, argv);
    application.setIdentity(applicationId, iconResource);
    if (invocation.mode == Invocation::Mode::pick)
        return pickDate(application, invocation.date, invocation.format, std::cout);
    return startUp(application);
}
