#include "model/RelativeValues.h"

#include <algorithm>
#include <cmath>

#include "model/MeasuredReadRules.h"
#include "model/NumberFormat.h"
#include "model/ReadBackValue.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

int LineCount(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

bool Usable(double divisor) { return divisor != 0 && std::isfinite(divisor); }

// Multiplies an efficiency, leaving the missing-value mark alone.
void ScaleEfficiency(float& e, double factor) {
  if (!IsMissingEfficiency(e)) e = static_cast<float>(e * factor);
}

struct ReferenceDivisors {
  double work = 0, workPerSpeed = 0;
};

ReferenceStatus CheckReference(const MapModel& m, double etaRef, ReferenceDivisors& ref) {
  if (!Usable(m.RefSpeed)) return ReferenceStatus::ZeroRefSpeed;
  if (!Usable(m.RefMassFlow)) return ReferenceStatus::ZeroRefMassFlow;
  if (!Usable(m.RefMach)) return ReferenceStatus::ZeroRefMach;
  if (!Usable(etaRef)) return ReferenceStatus::ZeroRefEfficiency;
  if (!Usable(m.RefPressureRatio - 1)) return ReferenceStatus::UnitRefPressureRatio;
  // Always the isentropic reference efficiency: the work of the reference point.
  ref.work = WorkFromPressureRatio(m, m.RefPressureRatio, m.RefEfficiency);
  ref.workPerSpeed = ref.work / m.RefSpeed;
  if (!Usable(ref.work) || !Usable(ref.workPerSpeed)) return ReferenceStatus::ZeroRefWork;
  return ReferenceStatus::Done;
}

// One direction of the reference-point conversion.
ReferenceStatus ConvertAgainstReference(MapModel& m, bool toRelative, const AxisTitleUpdate& axisTitles,
                                        double etaRef) {
  ReferenceDivisors ref;
  if (ReferenceStatus s = CheckReference(m, etaRef, ref); s != ReferenceStatus::Done) return s;
  if (axisTitles) axisTitles(toRelative);
  m.RefWork = ref.work;
  m.RefWorkPerSpeed = ref.workPerSpeed;

  const double prRise = m.RefPressureRatio - 1;
  auto value = [toRelative](float& v, double reference) {
    v = static_cast<float>(toRelative ? v / reference : v * reference);
  };
  // Efficiencies and works keep the missing-value mark.
  auto defined = [&value](float& v, double reference) {
    if (!IsMissingEfficiency(v)) value(v, reference);
  };
  auto pressureRatio = [toRelative, prRise](float& v) {
    v = static_cast<float>(toRelative ? (v - 1.0) / prRise : prRise * v + 1.0);
  };

  const int ns = LineCount(m);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= ns; ++i) {
    value(m.GridSpeedValues[i], m.RefSpeed);
    m.SpeedValues[i] = m.GridSpeedValues[i];

    value(m.SurgeFlow[i], m.RefMassFlow);
    value(m.SurgeMach[i], m.RefMach);
    pressureRatio(m.SurgePressureRatio[i]);
    defined(m.SurgeEfficiency[i], etaRef);
    defined(m.SurgeWork[i], ref.work);
    pressureRatio(m.SurgePressureRatio2[i]);
    defined(m.SurgeEfficiency2[i], etaRef);
    defined(m.SurgeWork2[i], ref.work);

    // One matrix row at a time: each value gets the very same operations,
    // in loops the compiler can run on several values at once.
    auto points = [&](int count, TMapMatrix& flow, TMapMatrix& mach, TMapMatrix& eff, TMapMatrix& pr,
                      TMapMatrix& work, TMapMatrix& torque, TMapMatrix& eff2, TMapMatrix& pr2, TMapMatrix& work2,
                      TMapMatrix& torque2) {
      auto row = [&](TMapMatrix& matrix, auto&& convert) {
        float* v = matrix[i].data();
        for (int j = 1; j <= count; ++j) convert(v[j]);
      };
      row(flow, [&](float& v) { value(v, m.RefMassFlow); });
      row(mach, [&](float& v) { value(v, m.RefMach); });
      row(eff, [&](float& v) { defined(v, etaRef); });
      row(pr, pressureRatio);
      row(work, [&](float& v) { defined(v, ref.work); });
      row(torque, [&](float& v) { value(v, ref.workPerSpeed); });
      row(eff2, [&](float& v) { defined(v, etaRef); });
      row(pr2, pressureRatio);
      row(work2, [&](float& v) { defined(v, ref.work); });
      row(torque2, [&](float& v) { value(v, ref.workPerSpeed); });
    };
    points(nb, m.GridMassFlow, m.GridMach, m.GridEfficiency, m.GridPressureRatio, m.GridSpecificWork, m.GridTorque,
           m.GridEfficiency2, m.GridPressureRatio2, m.GridSpecificWork2, m.GridTorque2);
    points(std::min<int>(m.PointsPerSpeedLine[i], MaxPoints), m.MeasuredMassFlow, m.MeasuredMach,
           m.MeasuredEfficiency, m.MeasuredPressureRatio, m.MeasuredSpecificWork, m.MeasuredTorque,
           m.MeasuredEfficiency2, m.MeasuredPressureRatio2, m.MeasuredSpecificWork2, m.MeasuredTorque2);
  }
  if (m.CycleDataPresent) {
    const int count = std::min<int>(m.CyclePointCount, MaxPoints);
    for (int k = 1; k <= count; ++k) {
      value(m.CycleMassFlow[k], m.RefMassFlow);
      pressureRatio(m.CyclePressureRatio[k]);
      defined(m.CycleEfficiency[k], etaRef);
      value(m.CycleSpeed[k], m.RefSpeed);
    }
  }
  return ReferenceStatus::Done;
}

}  // namespace

double ReferenceEfficiency(const MapModel& m) {
  return m.PolytropicInput ? m.RefPolytropicEfficiency : m.RefEfficiency;
}

void DeRelativizeMeasuredData(MapModel& m, bool quotientForm) {
  const double eff = m.PolytropicInput ? m.DesignPolytropicEfficiency : m.DesignEfficiency;
  auto pressureRatio = [&](float& v) {
    v = static_cast<float>(quotientForm ? v * m.DesignPressureRatio : (m.DesignPressureRatio - 1) * v + 1);
  };
  const int ns = LineCount(m);
  for (int i = 1; i <= ns; ++i) {
    m.FileSpeedValues[i] = static_cast<float>(m.FileSpeedValues[i] * m.DesignSpeed);
    m.SpeedValues[i] = m.FileSpeedValues[i];
    const int count = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= count; ++j) {
      m.MeasuredMassFlow[i][j] = static_cast<float>(m.MeasuredMassFlow[i][j] * m.DesignMassFlow);
      pressureRatio(m.MeasuredPressureRatio[i][j]);
      ScaleEfficiency(m.MeasuredEfficiency[i][j], eff);
      if (m.SecondaryDataPresent) {
        pressureRatio(m.MeasuredPressureRatio2[i][j]);
        ScaleEfficiency(m.MeasuredEfficiency2[i][j], eff);
      }
    }
  }
}

namespace {

// How a relativized smooth-line file's values are made absolute, one value at
// a time: the reading's conversions, which the writing inverts exactly; and
// each one's inverse in double precision, where the writing starts.
struct DesignPointValues {
  const MapModel& m;
  float Speed(float r) const { return static_cast<float>(r * m.DesignSpeed); }
  float SurgeFlow(float r) const { return static_cast<float>(r * m.DesignMassFlow); }
  // A flow of 0 would have no Mach number; it is kept just off 0.
  float GridFlow(float r) const { return SurgeFlow(std::abs(r) < 1e-20f ? 1e-20f : r); }
  float PressureRatio(float r) const { return static_cast<float>((m.DesignPressureRatio - 1) * r + 1); }
  float Efficiency(float r) const {
    ScaleEfficiency(r, m.DesignEfficiency);
    return r;
  }
  double RelativeSpeed(double v) const { return v / m.DesignSpeed; }
  double RelativeFlow(double v) const { return v / m.DesignMassFlow; }
  double RelativePressureRatio(double v) const { return (v - 1) / (m.DesignPressureRatio - 1); }
  double RelativeEfficiency(double v) const { return v / m.DesignEfficiency; }
};

// One kind of value: how the reading makes it absolute, and the inverse.
template <class Absolute, class Relative>
struct Conversion {
  Absolute absolute;
  Relative relative;
};
template <class Absolute, class Relative>
Conversion<Absolute, Relative> Converts(Absolute absolute, Relative relative) {
  return {absolute, relative};
}

// Applies to(value, conversion, raised) to every value of grid line i that a
// relativized smooth-line file holds relative to the design point, with the
// Mach numbers from the flows that result; raised: the reader raises the
// value first, as every pressure ratio of the file (RaisedPressureRatio).
template <class Convert>
void ForDesignRelativeValuesOfLine(MapModel& m, int i, Convert to) {
  const DesignPointValues d{m};
  const auto speed = Converts([&d](float r) { return d.Speed(r); }, [&d](double v) { return d.RelativeSpeed(v); });
  const auto surgeFlow =
      Converts([&d](float r) { return d.SurgeFlow(r); }, [&d](double v) { return d.RelativeFlow(v); });
  const auto gridFlow = Converts([&d](float r) { return d.GridFlow(r); }, [&d](double v) { return d.RelativeFlow(v); });
  const auto pressureRatio = Converts([&d](float r) { return d.PressureRatio(r); },
                                      [&d](double v) { return d.RelativePressureRatio(v); });
  const auto efficiency =
      Converts([&d](float r) { return d.Efficiency(r); }, [&d](double v) { return d.RelativeEfficiency(v); });
  to(m.GridSpeedValues[i], speed, false);
  to(m.SurgeFlow[i], surgeFlow, false);
  m.SurgeMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[i]));
  to(m.SurgePressureRatio[i], pressureRatio, true);
  to(m.SurgeEfficiency[i], efficiency, false);
  if (m.SecondaryDataPresent) {
    to(m.SurgePressureRatio2[i], pressureRatio, true);
    to(m.SurgeEfficiency2[i], efficiency, false);
  }
  const int count = std::min<int>(m.GridPointsPerLine[i], MaxPoints);
  for (int j = 1; j <= count; ++j) {
    to(m.GridMassFlow[i][j], gridFlow, false);
    m.GridMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][j]));
    to(m.GridPressureRatio[i][j], pressureRatio, true);
    to(m.GridEfficiency[i][j], efficiency, false);
    if (m.SecondaryDataPresent) {
      to(m.GridPressureRatio2[i][j], pressureRatio, true);
      to(m.GridEfficiency2[i][j], efficiency, false);
    }
  }
}

// The same over every grid line.
template <class Convert>
void ForDesignRelativeValues(MapModel& m, Convert to) {
  for (int i = 1; i <= LineCount(m); ++i) ForDesignRelativeValuesOfLine(m, i, to);
}

}  // namespace

void DeRelativizeGrid(MapModel& m) {
  ForDesignRelativeValues(m, [](float& v, const auto& c, bool) { v = c.absolute(v); });
}

namespace {

// What the reader makes absolute of the relative value r written to the file:
// the number its field reads back as (for a pressure ratio raised, as every
// pressure ratio of a map file), or r itself where the writer already wrote
// it so that it reads back as r (a propeller's pressure ratio in its work
// form).
enum class Reading { Field, RaisedField, Exact };

template <class Absolute>
float ReadBack(float r, Absolute absolute, Reading reading) {
  if (reading == Reading::Exact) return absolute(r);
  const double read = NumberOfField(r);
  return absolute(static_cast<float>(reading == Reading::RaisedField ? RaisedPressureRatio(read) : read));
}

template <class Absolute>
float ReadBack(float r, Absolute absolute, bool raised) {
  return ReadBack(r, absolute, raised ? Reading::RaisedField : Reading::Field);
}

// The relative value written for the absolute value v: the float whose
// reading gives v back (ValueReadingBackAs, from the inverse's guess).
template <class Convert, class How>
float DesignRelative(float v, const Convert& c, How reading) {
  if (IsMissingEfficiency(v)) return v;
  const auto guess = static_cast<float>(c.relative(v));
  // Each conversion rises or falls with its value.
  const bool rising = c.absolute(1.0f) > c.absolute(0.0f);
  return ValueReadingBackAs(v, guess, rising, [&](float r) { return ReadBack(r, c.absolute, reading); });
}

}  // namespace

void RelativizeGridToDesignPoint(MapModel& m) {
  ForDesignRelativeValues(m, [](float& v, const auto& c, bool raised) { v = DesignRelative(v, c, raised); });
}

double DesignRelativeWrittenBack(const MapModel& m, SurgeValue kind, float v) {
  const DesignPointValues d{m};
  auto through = [v](const auto& c, bool raised) {
    return static_cast<double>(ReadBack(DesignRelative(v, c, raised), c.absolute, raised));
  };
  switch (kind) {
    case SurgeValue::Flow:
      return through(Converts([&d](float r) { return d.SurgeFlow(r); }, [&d](double x) { return d.RelativeFlow(x); }),
                     false);
    case SurgeValue::PressureRatio:
      return through(Converts([&d](float r) { return d.PressureRatio(r); },
                              [&d](double x) { return d.RelativePressureRatio(x); }),
                     true);
    case SurgeValue::Efficiency:
      return through(Converts([&d](float r) { return d.Efficiency(r); },
                              [&d](double x) { return d.RelativeEfficiency(x); }),
                     false);
  }
  return v;
}

void GridLineAsRelativizedFileGivesIt(MapModel& m, int line) {
  if (line < 1 || line > LineCount(m)) return;
  // The missing-efficiency mark is written as a word, and read as the mark.
  ForDesignRelativeValuesOfLine(m, line, [](float& v, const auto& c, bool raised) {
    if (!IsMissingEfficiency(v)) v = ReadBack(DesignRelative(v, c, raised), c.absolute, raised);
  });
}

void MeasuredSpeedAsRelativizedFileGivesIt(MapModel& m, int line) {
  if (line < 1 || line > LineCount(m)) return;
  const DesignPointValues d{m};
  const auto speed = Converts([&d](float r) { return d.Speed(r); }, [&d](double v) { return d.RelativeSpeed(v); });
  m.SpeedValues[line] = ReadBack(DesignRelative(m.SpeedValues[line], speed, false), speed.absolute, false);
}

void RelativizeMeasuredToDesignPoint(MapModel& m) {
  const DesignPointValues d{m};
  const auto speed = Converts([&d](float r) { return d.Speed(r); }, [&d](double v) { return d.RelativeSpeed(v); });
  const auto flow = Converts([&d](float r) { return d.SurgeFlow(r); }, [&d](double v) { return d.RelativeFlow(v); });
  const auto pressureRatio = Converts([&d](float r) { return d.PressureRatio(r); },
                                      [&d](double v) { return d.RelativePressureRatio(v); });
  const auto efficiency =
      Converts([&d](float r) { return d.Efficiency(r); }, [&d](double v) { return d.RelativeEfficiency(v); });
  // A propeller's pressure ratios are written in their work form, each so
  // that it reads back as the value written.
  const Reading prReading = m.PropellerMap ? Reading::Exact : Reading::RaisedField;
  for (int i = 1; i <= LineCount(m); ++i) {
    m.SpeedValues[i] = DesignRelative(m.SpeedValues[i], speed, Reading::Field);
    const int count = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= count; ++j) {
      m.MeasuredMassFlow[i][j] = DesignRelative(m.MeasuredMassFlow[i][j], flow, Reading::Field);
      m.MeasuredPressureRatio[i][j] = DesignRelative(m.MeasuredPressureRatio[i][j], pressureRatio, prReading);
      m.MeasuredEfficiency[i][j] = DesignRelative(m.MeasuredEfficiency[i][j], efficiency, Reading::Field);
      if (!m.SecondaryDataPresent) continue;
      m.MeasuredPressureRatio2[i][j] =
          DesignRelative(m.MeasuredPressureRatio2[i][j], pressureRatio, Reading::RaisedField);
      m.MeasuredEfficiency2[i][j] = DesignRelative(m.MeasuredEfficiency2[i][j], efficiency, Reading::Field);
    }
  }
}

ReferenceStatus RelativizeMapData(MapModel& m, const AxisTitleUpdate& axisTitles, bool isentropicReference) {
  return ConvertAgainstReference(m, true, axisTitles, isentropicReference ? m.RefEfficiency : ReferenceEfficiency(m));
}

ReferenceStatus AbsoluteMapData(MapModel& m, const AxisTitleUpdate& axisTitles, bool isentropicReference) {
  return ConvertAgainstReference(m, false, axisTitles, isentropicReference ? m.RefEfficiency : ReferenceEfficiency(m));
}

}  // namespace cambrel
