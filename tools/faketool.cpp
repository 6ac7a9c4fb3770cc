// Stands in for any external program in tests. A test links or copies it under the tool's name
// (ffmpeg, burncd, ...) and writes a scenario beside it, NAME.scenario, one step a line:
//   record FILE   append every argument to FILE, one a line, then a line "--"
//   stderr FILE   copy FILE to standard error (byte for byte, NULs included)
//   stdout FILE   copy FILE to standard output
//   write TEXT    write TEXT and a line feed to standard error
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

namespace {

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
        if (step == "record")
            record(rest, argc, argv);
        else if (step == "stderr")
            copyFile(rest, std::cerr);
        else if (step == "stdout")
            copyFile(rest, std::cout);
        else if (step == "write")
            std::cerr << rest << std::endl;
        else if (step == "sleep")
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stol(rest)));
        else if (step == "exit")
            return std::stoi(rest);
        else if (step == "crash")
            std::raise(SIGKILL);
    }
    return 0;
}
