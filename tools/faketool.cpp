// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for any external program in tests. A test links or copies it under the tool's name
// (ffmpeg, burncd, ...) and writes a scenario beside it, NAME.scenario, one step a line:
//   record FILE   append every argument to FILE, one a line, then a line "--"
//   stderr FILE   copy FILE to standard error (byte for byte, NULs included)
//   stdout FILE   copy FILE to standard output
//   write TEXT    write TEXT and a line feed to standard error
//   say TEXT      write TEXT and a line feed to standard output
//   print TEXT    write TEXT to standard error as it stands, with \r, \b and \n understood
//   touchlast     create the file named by the last argument (as a converter makes its output)
//   pidfile FILE  append this process's id to FILE, one a line
//   spawn MS      start a child that sleeps MS milliseconds, its id appended to the pidfile
//   ignoreterm    ignore SIGTERM from now on (the child of a later spawn too)
//   flood MB      write MB mebibytes of text lines to standard output and standard error each
//   sleep MS      wait MS milliseconds
//   exit CODE     end with CODE (the default is 0)
//   crash         end by a signal
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string pidFile;

void copyFile(const std::string &path, std::ostream &to)
{
    std::ifstream in(path, std::ios::binary);
    to << in.rdbuf();
    to.flush();
}

void record(const std::string &path, int argc, char **argv)
{
    std::ofstream out(path, std::ios::app);
    for (int i = 1; i < argc; ++i)
        out << argv[i] << '\n';
    out << "--\n";
}

void notePid(pid_t pid)
{
    if (!pidFile.empty())
        std::ofstream(pidFile, std::ios::app) << pid << '\n';
}

std::string unescaped(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char code = text[++i];
        out += code == 'r' ? '\r' : code == 'b' ? '\b' : code == 'n' ? '\n' : code;
    }
    return out;
}

void sleepMs(long ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

int main(int argc, char **argv)
{
    std::ifstream scenario(std::string(argv[0]) + ".scenario");
    std::string line;
    while (std::getline(scenario, line)) {
        std::istringstream words(line);
        std::string step;
        words >> step;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (step == "record") {
            record(rest, argc, argv);
        } else if (step == "stderr") {
            copyFile(rest, std::cerr);
        } else if (step == "stdout") {
            copyFile(rest, std::cout);
        } else if (step == "write") {
            std::cerr << rest << std::endl;
        } else if (step == "say") {
            std::cout << rest << std::endl;
        } else if (step == "print") {
            std::cerr << unescaped(rest) << std::flush;
        } else if (step == "touchlast") {
            std::ofstream(argv[argc - 1]) << "partial";
        } else if (step == "pidfile") {
            pidFile = rest;
            notePid(getpid());
        } else if (step == "spawn") {
            const long ms = std::stol(rest);
            const pid_t child = fork();
            if (child == 0) {
                sleepMs(ms);
                _exit(0);
            }
            notePid(child);
        } else if (step == "ignoreterm") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (step == "flood") {
            const std::string line(1023, 'x');
            for (long kib = 0; kib < std::stol(rest) * 1024; ++kib) {
                std::cout << line << '\n';
                std::cerr << line << '\n';
            }
            std::cout.flush();
        } else if (step == "sleep") {
            sleepMs(std::stol(rest));
        } else if (step == "exit") {
            return std::stoi(rest);
        } else if (step == "crash") {
            std::raise(SIGKILL);
        }
    }
    return 0;
}
