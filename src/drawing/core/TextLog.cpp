/*
 * Turns the separate runs a surface draws into whole texts: the scope objects set state in the
 * log, and NoteRun reads it to extend the last text or begin another.
 */
#include "drawing/core/TextLog.h"

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

void TextLog::NoteRun(const TextBox& box, std::string_view run, bool antiAliased, const TextBox& clip) {
  // Later runs of a scope widen the box and append, keeping the first run's clip, axis and value.
  if (depth_ > 0 && joining_ && !Texts.empty()) {
    LoggedText& t = Texts.back();
    t.Box = Enclosing(t.Box, box);
    t.Text += run;
    return;
  }
  LoggedText t;
  t.Box = box;
  t.Text.assign(run);
  t.AntiAliased = antiAliased;
  t.Clip = clip;
  t.Axis = axis_;
  if (depth_ > 0) t.LineValue = value_;
  Texts.push_back(std::move(t));
  joining_ = depth_ > 0;
}

WholeText::WholeText(DrawingSurface& surface, double lineValue) : log_(surface.LoggedTexts()) {
  if (!log_) return;
  // An inner scope skips this, so it neither splits the text nor replaces its value.
  if (log_->depth_++ == 0) {
    log_->joining_ = false;
    log_->value_ = lineValue;
  }
}

WholeText::~WholeText() {
  if (log_ && --log_->depth_ == 0) log_->joining_ = false;
}

AxisNumberTexts::AxisNumberTexts(DrawingSurface& surface) : log_(surface.LoggedTexts()) {
  if (log_) log_->axis_ = ++log_->Axes;
}

AxisNumberTexts::~AxisNumberTexts() {
  if (log_) log_->axis_ = 0;
}

}  // namespace cambrel
