#include "shell/console_text.h"
#include "shell/display_presence.h"
#include "shell/display_start_watch.h"
#include "shell/platform_choice.h"
#include "shell/startup.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The reverse-DNS name shared by the desktop entry and the AppStream metainfo; on Wayland it is how the
// desktop matches our windows to the menu entry and its icon.
constexpr char kDesktopFileName[] = "io.github.cifrolad.Cifrolad";

// What getopt-style programs return for a command line they cannot understand; 1 stays "could not run".
constexpr int kUsageError = 2;

// The words a user reads before any window exists, in the two languages of the program.
struct ConsoleTexts {
  const char* help;
  const char* no_display;
  const char* unknown_option;    // followed by the option as typed
  const char* unexpected_word;   // followed by the word as typed
  const char* bad_command_line;  // followed by Qt's own English description
  const char* closing_quote;
  const char* see_help;
};

constexpr ConsoleTexts kEnglish{
    .help =
        "Usage: cifrolad [OPTION]\n"
        "Цифролад: a mental arithmetic trainer for primary-school pupils. Drill examples against\n"
        "the clock for a school mark, or work through word problems by grade and topic.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's standard options (-platform, -style, -reverse, ...) are accepted as well.\n"
        "In a Wayland session with XWayland the windows are shown through XWayland, where they open\n"
        "centred; QT_QPA_PLATFORM=wayland or -platform wayland chooses Wayland itself, where the\n"
        "compositor places the windows and keeps each above the window it opened over.\n"
        "A file bart.avi in the folder the program starts from is played after each wrong answer.\n",
    .no_display = "cifrolad: no display found; start the program from a desktop session.\n",
    .unknown_option = "cifrolad: unknown option '",
    .unexpected_word = "cifrolad: unexpected argument '",
    .bad_command_line = "cifrolad: cannot read the command line: ",
    .closing_quote = "'\n",
    .see_help = "Try 'cifrolad --help' for the list of options.\n",
};

constexpr ConsoleTexts kRussian{
    .help =
        "Использование: cifrolad [ПАРАМЕТР]\n"
        "Цифролад — тренажёр устного счёта для учеников начальной школы. Решайте примеры\n"
        "на время и получайте оценку или решайте текстовые задачи по классам и темам.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию и выйти\n"
        "\n"
        "Стандартные параметры Qt (-platform, -style, -reverse, ...) тоже принимаются.\n"
        "В сеансе Wayland с XWayland окна выводятся через XWayland и открываются по центру;\n"
        "QT_QPA_PLATFORM=wayland или -platform wayland выбирают сам Wayland: там окна размещает\n"
        "композитор и держит каждое над окном, из которого оно открыто.\n"
        "Файл bart.avi в папке, из которой запущена программа, показывается после каждой ошибки.\n",
    .no_display = "cifrolad: не найден дисплей; запустите программу из графического сеанса.\n",
    .unknown_option = "cifrolad: неизвестный параметр «",
    .unexpected_word = "cifrolad: лишний аргумент «",
    .bad_command_line = "cifrolad: не удалось разобрать командную строку: ",
    .closing_quote = "»\n",
    .see_help = "Список параметров: cifrolad --help\n",
};

// Messages follow the locale category for messages, chosen the POSIX way: LC_ALL overrides LC_MESSAGES, which
// overrides LANG; where none is set, the system's language (console_text.h). The environment is read directly
// because this runs before any Qt application object exists.
const ConsoleTexts& TextsForLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return std::strncmp(value, "ru", 2) == 0 ? kRussian : kEnglish;
    }
  }
  return cifrolad::SystemLanguageIsRussian() ? kRussian : kEnglish;
}

void Print(std::FILE* stream, const QString& text) {
  cifrolad::WriteConsoleText(stream, text.toUtf8().constData());
}

// Options that QGuiApplication and QApplication take out of argv themselves. They are declared here only so
// that they are not refused as unknown; Qt acts on them once the application object is made.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "qmljsdebugger"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Answers --help and --version, and refuses what it does not know, all without a display: a school's
// administrator may well ask from a terminal over ssh. Returns the exit status when the program should stop
// here; otherwise chooses the window-system platform (platform_choice.h).
std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  const ConsoleTexts& texts = TextsForLocale();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }

  QCommandLineParser parser;
  // Qt's own options are written with one dash ("-platform"); read them as whole words, not as letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")}, QString());
  parser.addOption(help_option);
  parser.addOption(version_option);
  AddQtOptions(parser);

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      // The name as typed, with its dashes, is what the user will look for on the line.
      const QString& name = unknown.constFirst();
      QString typed = name;
      for (const QString& argument : arguments.mid(1)) {
        QString word = argument.section(QLatin1Char('='), 0, 0);
        const bool is_option = word.startsWith(QLatin1Char('-'));
        while (word.startsWith(QLatin1Char('-'))) {
          word.remove(0, 1);
        }
        if (is_option && word == name) {
          typed = argument;
          break;
        }
      }
      Print(stderr, QString::fromUtf8(texts.unknown_option) + typed + QString::fromUtf8(texts.closing_quote));
    } else {
      Print(stderr, QString::fromUtf8(texts.bad_command_line) + parser.errorText() + QLatin1Char('\n'));
    }
    cifrolad::WriteConsoleText(stderr, texts.see_help);
    return kUsageError;
  }
  if (parser.isSet(help_option)) {
    cifrolad::WriteConsoleText(stdout, texts.help);
    return EXIT_SUCCESS;
  }
  if (parser.isSet(version_option)) {
    cifrolad::WriteConsoleText(stdout, "cifrolad " CIFROLAD_VERSION "\n");
    return EXIT_SUCCESS;
  }
  // The program opens no files named on its command line; a stray word is more likely a typing slip.
  if (!parser.positionalArguments().isEmpty()) {
    Print(stderr, QString::fromUtf8(texts.unexpected_word) + parser.positionalArguments().constFirst() +
                      QString::fromUtf8(texts.closing_quote));
    cifrolad::WriteConsoleText(stderr, texts.see_help);
    return kUsageError;
  }

  // Without a display Qt would abort with a long message; one clear line is kinder.
  if (!cifrolad::DisplayNamed(&qgetenv, parser.isSet(QStringLiteral("platform")))) {
    cifrolad::WriteConsoleText(stderr, texts.no_display);
    return EXIT_FAILURE;
  }
  const QByteArray platform = cifrolad::PreferredPlatform(&qgetenv, parser.isSet(QStringLiteral("platform")));
  if (!platform.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", platform);
  }
  // Under GNOME, Qt loads its GTK platform theme where it is installed (Debian 13 installs it with Qt),
  // and GTK would start its own accessibility bridge: the process would stand twice in the screen
  // reader's list of applications, once as an application that never answers. Qt's bridge is the one
  // that speaks for our windows.
  qputenv("NO_AT_BRIDGE", "1");
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = HandleCommandLine(argc, argv)) {
    return *status;
  }
  QCoreApplication::setApplicationVersion(QStringLiteral(CIFROLAD_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  std::optional<cifrolad::DisplayStartWatch> watch(std::in_place, TextsForLocale().no_display);
  int status = 0;
  {
    QApplication app(argc, argv);
    watch.reset();
    const auto program = cifrolad::StartUp();
    status = QApplication::exec();
  }
  cifrolad::EndProcess(status);
}
