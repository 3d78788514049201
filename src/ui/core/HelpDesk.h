#pragma once
// Where a window's help is shown, asked directly by its Help command or
// button: the program's help window, or, for the tests and the tools, a list
// of the topics asked for. Plain C++.

#include <vector>

namespace cambrel {

class HelpDesk {
 public:
  virtual ~HelpDesk() = default;
  // 0 is the contents.
  virtual void ShowTopic(int topic) = 0;
};

class RecordedHelp : public HelpDesk {
 public:
  void ShowTopic(int topic) override { Topics.push_back(topic); }
  std::vector<int> Topics;
};

}  // namespace cambrel
