#pragma once

#include "model/CreatedOnFirstRead.h"
#include "model/clsPoints.h"

#include <QString>

#include <cstdint>

// One curve of an application envelope: its polygon, its type and how it is drawn.
// Types: -1 over limit, 0 application, 1 injection, 2 oil cooling, 3 small motor,
// 4/5/6 capacity steps 25/50/75 %, 7 oil filter, 8/9/10 zones, 11 error limit,
// 12/13/14 drive frequencies 50/60/70 Hz.
class clsLimit
{
public:
    bool Visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Pen style: 0 solid, 1 dashes, 2 dots, 4 dash-dot-dot.
    std::int32_t DrawStyle() const { return drawStyle_; }
    void setDrawStyle(std::int32_t style) { drawStyle_ = style; }

    // In pixels; below 1 is taken as 1.
    std::int32_t DrawWidth() const { return drawWidth_; }
    void setDrawWidth(std::int32_t width) { drawWidth_ = width < 1 ? 1 : width; }

    const QString& Key() const { return key_; }
    void setKey(const QString& key) { key_ = key; }
    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    const QString& Description() const { return description_; }
    void setDescription(const QString& description) { description_ = description; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

    clsPoints& Points() { return points_.get(); }
    const clsPoints& Points() const { return points_.get(); }

    // 0x00BBGGRR: red in the lowest byte.
    std::int32_t Color() const { return color_; }
    void setColor(std::int32_t color) { color_ = color; }

    std::int32_t LimitType() const { return limitType_; }
    void setLimitType(std::int32_t type) { limitType_ = type; }

    clsPoint* LeftPoint() const { return Points().getLeftPoint(); }
    clsPoint* RightPoint() const { return Points().getRightPoint(); }

private:
    bool visible_ = true;
    std::int32_t drawStyle_ = 0;
    std::int32_t drawWidth_ = 1;
    QString key_;
    QString name_;
    QString description_;
    QString caption_;
    CreatedOnFirstRead<clsPoints> points_;
    std::int32_t color_ = 0;
    std::int32_t limitType_ = 0;
};
