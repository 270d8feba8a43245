#pragma once

#include "tools/baker/world/modeller/solids.h"

/// The goods as models, each about one unit wide and tall, standing on the ground and turned to the viewer. Buildings
/// wear them as signs and trains carry them.
namespace pomvel::baker::sweets {

Model Egg();
Model Pancakes();
Model Cupcake();
Model Churn();
Model Croissant();
Model Doughnut();
Model Butter();
Model Waffle();
Model Cake();
Model Beehive();
Model Pie();
Model WeddingCake();

Model SugarCubes();
Model Jelly(Colour colour);
Model Bonbon(Colour colour);
Model Strawberry();
Model JamJar();
Model Lollipop(Colour colour);
Model Blueberries();
Model GummyBear(Colour colour);
Model CandyCane();
Model Cherries();
Model JellyBeans();
Model CandyFloss();

Model Peanut();
Model Hazelnut();
Model Almond();
Model Pistachio();
Model ChocolateBlock();
Model Nougat();
Model Bunny();
Model Truffle();
Model WrappedBar(const Material& wrapper, const Material& filling);
Model IceBar();

/// A piped heap of cream.
Model Swirl(const Material& cream);

}  // namespace pomvel::baker::sweets
