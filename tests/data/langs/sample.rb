# A greeting class
class Greeter
  def initialize(name)
    @name = name
  end

  def greet
    puts "Hello, #{@name}" if @name
  end
end
